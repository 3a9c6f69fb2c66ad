// The script's directives: what each line of a script asks the host to do.
#ifndef NOTEHOST_DIRECTIVES_H
#define NOTEHOST_DIRECTIVES_H

#include <string>
#include <string_view>

#include "session.h"

namespace notehost {

// Runs one script line that is not skipped. Returns an empty text when it
// ran, or what was faulty about it; a faulty line changes nothing.
std::string runDirective(Session &session, std::string_view line);

// Every directive with its words and what it does, one line each (no line
// end after the last): what the help directive and --help print.
std::string directiveList();

}  // namespace notehost

#endif  // NOTEHOST_DIRECTIVES_H
