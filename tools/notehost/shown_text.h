// The line that show and play print for one retrieval.
#ifndef NOTEHOST_SHOWN_TEXT_H
#define NOTEHOST_SHOWN_TEXT_H

#include <string>

#include "session.h"
#include "text_format.h"

namespace notehost {

// "text=TEXT label=L", or "text=null label=L" when nothing shows.
inline std::string shownWords(const Shown &shown) {
  return "text=" + (shown.text ? quoteText(*shown.text) : std::string("null")) +
         " label=" + std::to_string(shown.suppressLabel);
}

}  // namespace notehost

#endif  // NOTEHOST_SHOWN_TEXT_H
