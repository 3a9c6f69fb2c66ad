// KyUtOMSendMsg: every message is recorded for tests and tools.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "kystandin.h"
#include "standin_error.h"

namespace {

// Never destroyed, so that senders in other libraries' static destructors
// still find it.
std::vector<KyStandinSentMsg> &sentMessages() {
  static auto *sent = new std::vector<KyStandinSentMsg>();
  return *sent;
}

}  // namespace

void KY_CALL KyUtOMSendMsg(KyObject object, int32_t scope, const char *name, void *data,
                           int32_t *error) {
  // The braces zero the whole record, so the unused tail of the name holds no stray bytes.
  KyStandinSentMsg message{};
  message.object = object;
  message.scope = scope;
  message.data = data;
  std::size_t length = 0;
  if (name != nullptr) {
    // The bound keeps one byte of the 32 for the terminator: a 40-character name stops at length
    // 31, and the zero goes into name[31].
    while (length < sizeof message.name - 1 && name[length] != '\0') {
      message.name[length] = name[length];
      ++length;
    }
  }
  message.name[length] = '\0';
  // A failed growth of the vector is caught here and becomes an error word; that message is not
  // recorded.
  try {
    sentMessages().push_back(message);
  } catch (const std::bad_alloc &) {
    kystandin::setError(error, KY_STANDIN_ERR_NO_MEMORY);
    return;
  }
  // Checked only after recording, so a message with a null object or name still counts and can be
  // inspected, a null name as an empty text.
  if (object == nullptr || name == nullptr)
    kystandin::setError(error, KY_STANDIN_ERR_NULL_ARGUMENT);
}

size_t KY_CALL KyStandinSentCount(void) {
  return sentMessages().size();
}

const KyStandinSentMsg *KY_CALL KyStandinSent(size_t index) {
  auto &sent = sentMessages();
  return index < sent.size() ? &sent[index] : nullptr;
}

void KY_CALL KyStandinClearSent(void) {
  sentMessages().clear();
}
