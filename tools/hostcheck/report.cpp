#include "report.h"

#include <cstdarg>
#include <utility>

namespace hostcheck {

namespace {

// Room for the detail of one failure; longer ones are cut.
constexpr int kDetailCapacity = 256;

}  // namespace

void Report::line(const std::string &text) {
  std::fprintf(out_, "%s\n", text.c_str());
  std::fflush(out_);  // a host service that crashes the probe leaves the lines before it
}

void Report::ok(const std::string &name) {
  ++oks_;
  line(name + ": ok");
}

void Report::fail(const std::string &name, const std::string &detail, const std::string &fix) {
  ++failures_;
  line(name + ": FAILS: " + detail + "; fix: " + fix);
}

void Report::skip(const std::string &name, const std::string &why) {
  ++skips_;
  line(name + ": skipped (" + why + ")");
}

void Report::note(const std::string &text) {
  line(text);
}

void Report::summary() {
  std::fprintf(out_, "%d ok, %d failed, %d skipped\n", oks_, failures_, skips_);
  std::fflush(out_);
}

// printf-style so that the compiler checks every format against its arguments.
void Check::fail(const char *format, ...) {  // NOLINT(cert-dcl50-cpp)
  if (failed_) return;
  failed_ = true;
  char detail[kDetailCapacity];
  va_list args;
  va_start(args, format);
#if defined(__MINGW32__)
  __mingw_vsnprintf(detail, sizeof detail, format, args);
#else
  std::vsnprintf(detail, sizeof detail, format, args);
#endif
  va_end(args);
  detail_ = detail;
}

void Check::finish() {
  if (finished_) return;
  finished_ = true;
  if (failed_) {
    report_.fail(name_, detail_, fix_);
  } else {
    report_.ok(name_);
  }
}

}  // namespace hostcheck
