// The host side of a notehost run: its objects with their note lists, the
// command connection, the time settings and the plug-in it drives.
#ifndef NOTEHOST_SESSION_H
#define NOTEHOST_SESSION_H

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin_api.h"

namespace notehost {

// One of the host's graphics objects. Its address is the object handle that
// the plug-in and the host services receive.
struct HostObject {
  std::string name;
  NoteList notes = nullptr;  // owned; freed with KyGxNoteListFree
};

// What a retrieval showed: the text (null when none) and the label flag.
struct Shown {
  std::optional<std::string> text;
  int32_t suppressLabel = 0;
};

class Session {
 public:
  explicit Session(const PluginApi &api) : api_(api) {}
  Session(const Session &) = delete;
  Session &operator=(const Session &) = delete;
  ~Session() { freeAll(); }

  const PluginApi &api() const { return api_; }

  // Returns the object of that name, which comes into being, with a null
  // note list, the first time it is named.
  HostObject &object(std::string_view name);

  // The command connection and time settings handed to every send.
  ConnInfo &conn() { return conn_; }
  TimeUnits &timeUnits() { return timeUnits_; }

  // Gives the connection a redraw list (on) or frees it (off); false when
  // the host could not create the list.
  bool setRedrawQueue(bool on);

  // The argument text of the last send, as the handler left it: `length`
  // bytes of the original text and its terminator.
  std::vector<char> &lastArgs() { return lastArgs_; }

  // Calls KyGxNoteRetrieve for the object, then KyGxNoteSupressLabel; the
  // text is copied and released with KyUtMemFree.
  Shown retrieve(HostObject &object);

  // Frees every object's note list and the connection's redraw list.
  void freeAll();

  // Writes one line to standard output.
  static void print(std::string_view line);

 private:
  const PluginApi &api_;
  std::map<std::string, std::unique_ptr<HostObject>, std::less<>> objects_;
  ConnInfo conn_{};
  TimeUnits timeUnits_{KY_DATE_FORMAT_SECONDS};
  std::vector<char> lastArgs_{'\0'};
};

}  // namespace notehost

#endif  // NOTEHOST_SESSION_H
