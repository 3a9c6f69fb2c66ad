// The probe's report: one line per check, "NAME: ok", "NAME: FAILS: what
// was seen; fix: what to do" or "NAME: skipped (why)", written to a stream
// as each check ends.
#ifndef KYGX_HOSTCHECK_REPORT_H
#define KYGX_HOSTCHECK_REPORT_H

#include <cstdio>
#include <string>
#include <utility>

// Details are formatted as C99 says (%zu and all), also with mingw-w64, whose
// C runtime's own printf family is older: there they go through its C99
// formatter (report.cpp).
#if defined(__MINGW32__)
#define KYHC_PRINTF_FORMAT gnu_printf
#else
#define KYHC_PRINTF_FORMAT printf
#endif

namespace hostcheck {

class Report {
 public:
  explicit Report(std::FILE *out) : out_(out) {}

  // Writes one finished line. `detail` is what was seen (FAILS) or why
  // (skipped); `fix` is the short fix that docs/host-check.md gives the line.
  void ok(const std::string &name);
  void fail(const std::string &name, const std::string &detail, const std::string &fix);
  void skip(const std::string &name, const std::string &why);

  // A line of its own, not counted (the header).
  void note(const std::string &text);

  // Writes the count of ok, failed and skipped lines.
  void summary();

  int failures() const { return failures_; }

 private:
  void line(const std::string &text);

  std::FILE *out_;
  int oks_ = 0;
  int failures_ = 0;
  int skips_ = 0;
};

// One check that ends in one report line: ok unless fail() was called. The
// first failure is the one reported, with the check's fix; the line is
// written when the check goes out of scope (or at finish()).
class Check {
 public:
  Check(Report &report, std::string name, const char *fix)
      : report_(report), name_(std::move(name)), fix_(fix) {}
  ~Check() { finish(); }
  Check(const Check &) = delete;
  Check &operator=(const Check &) = delete;

  // Records a failure (only the first is kept); printf-style.
  void fail(const char *format, ...) __attribute__((format(KYHC_PRINTF_FORMAT, 2, 3)));

  bool failed() const { return failed_; }

  // Writes the line now; later calls do nothing.
  void finish();

 private:
  Report &report_;
  std::string name_;
  const char *fix_;
  std::string detail_;
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace hostcheck

#endif  // KYGX_HOSTCHECK_REPORT_H
