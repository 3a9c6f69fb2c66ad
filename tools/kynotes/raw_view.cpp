/*
 * Reads the file one byte at a time and keeps the place, the state of the current line and the
 * last two words in step. All reading goes through next(), which advanceTo() repeats up to the
 * asked offset, so the view only moves forward.
 */
#include "raw_view.h"

#include <utility>

#include "char_class.h"

namespace kynotes {

RawView::~RawView() {
  if (file_ != nullptr) std::fclose(file_);
}

int RawView::next() {
  const int c = std::getc(file_);
  if (c == EOF) return c;
  const bool blank = kygx::isCSpace(c);
  if (!blank && !inWord_) {
    beforeLast_ = std::move(last_);
    last_ = Word{here_, {}, false, lineStart_, lineBlank_};
  }
  // here_ still stands on the blank, just past the word: for "ab " at offset 0 that is 2.
  if (blank && inWord_ && last_.start.offset == watchStart_) watchEnd_ = here_.offset;
  inWord_ = !blank;
  if (!blank) {
    lineBlank_ = false;
    if (last_.text.size() < kShownBytes) {
      last_.text.push_back(static_cast<char>(c));
    } else {
      last_.cut = true;
    }
  }
  ++here_.offset;
  if (c == '\n') {
    ++here_.line;
    here_.column = 1;
    lineStart_ = here_.offset;
    lineBlank_ = true;
  } else {
    ++here_.column;
  }
  return c;
}

void RawView::advanceTo(int64_t offset) {
  while (here_.offset < offset && next() != EOF) {
  }
}

int64_t RawView::lineOfWordBeforeLast() const {
  return beforeLast_.firstOnLine ? beforeLast_.lineStart : beforeLast_.start.offset;
}

}  // namespace kynotes
