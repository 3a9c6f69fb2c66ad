/*
 * Keeps the state that lasts from one directive to the next and reaches the plug-in through api_,
 * a reference whose target must outlive the session because the destructor calls freeAll. Objects
 * are created on first lookup and stay in the map until the session ends; freeAll drops their note
 * lists, not the objects.
 */
#include "session.h"

#include <cstdio>

namespace notehost {

HostObject &Session::object(std::string_view name) {
  auto found = objects_.find(name);
  if (found != objects_.end()) return *found->second;
  auto created = std::make_unique<HostObject>();
  created->name = std::string(name);
  HostObject &object = *created;
  // Only the owning pointer moves into the map, so the object's address, which serves as its
  // handle, and the reference returned here stay valid as more objects are added.
  objects_.emplace(created->name, std::move(created));
  return object;
}

bool Session::setRedrawQueue(bool on) {
  int32_t error = 0;
  if (!on) {
    if (conn_.redrawList != nullptr) KyUtListFree(conn_.redrawList, &error);
    conn_.redrawList = nullptr;
    return true;
  }
  if (conn_.redrawList == nullptr) {
    // Keys are found by identity and belong to the host's object service.
    conn_.redrawList = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
  }
  return conn_.redrawList != nullptr;
}

Shown Session::retrieve(HostObject &object) {
  Shown shown;
  int32_t error = 0;
  char *text = api_.KyGxNoteRetrieve(object.notes, &error);
  shown.suppressLabel = api_.KyGxNoteSupressLabel();
  if (text != nullptr) {
    shown.text = std::string(text);
    KyUtMemFree(text, &error);
  }
  return shown;
}

void Session::freeAll() {
  for (auto &entry : objects_) {
    HostObject &object = *entry.second;
    if (object.notes == nullptr) continue;
    int32_t error = 0;
    api_.KyGxNoteListFree(object.notes, &error);
    // The null pointer lets a second freeAll, such as the destructor's, pass over this object.
    object.notes = nullptr;
  }
  setRedrawQueue(false);
}

void Session::print(std::string_view line) {
  if (!line.empty()) std::fwrite(line.data(), 1, line.size(), stdout);  // data() may be null
  std::fputc('\n', stdout);
}

}  // namespace notehost
