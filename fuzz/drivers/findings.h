// The first broken promise a fuzz driver saw, as a text for its caller: a
// libFuzzer entry prints it and aborts, a replay test reports it.
#ifndef KYGX_FUZZ_DRIVERS_FINDINGS_H
#define KYGX_FUZZ_DRIVERS_FINDINGS_H

#include <string>

namespace kygx::fuzz {

class Findings {
 public:
  // Records `what` unless an earlier finding stands; returns `ok`.
  bool expect(bool ok, const char *what) {
    if (!ok && first_.empty()) first_ = what;
    return ok;
  }

  // The same with the description built by `describe()` only on failure.
  template <typename Describe>
  bool expectThat(bool ok, Describe &&describe) {
    if (!ok && first_.empty()) first_ = describe();
    return ok;
  }
  bool clean() const { return first_.empty(); }
  const std::string &first() const { return first_; }

 private:
  std::string first_;
};

}  // namespace kygx::fuzz

#endif  // KYGX_FUZZ_DRIVERS_FINDINGS_H
