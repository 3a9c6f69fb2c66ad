// KyUtReadRestOfLine as the section readers use it: after a keyword read with
// "%s", the rest of the line without the separators and the line end, never
// more than the readers' 80-byte buffer, and the file left at the next line.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "probe.h"
#include "scratch_file.h"

namespace hostcheck {

namespace {

// The readers' buffer: 79 characters plus the terminator.
constexpr std::size_t kBufferBytes = KY_UT_REST_OF_LINE_CAPACITY;
// Guard bytes after the buffer: more than the long line, so that a host that
// writes all of it writes into the guard, not past it.
constexpr std::size_t kGuardBytes = 2048;
constexpr unsigned char kGuardFill = 0xCC;
// Characters of the long line.
constexpr std::size_t kLongLine = 1000;
// The keyword that starts each line read, as a section's MESSAGE line does.
constexpr char kKeyword[] = "MESSAGE";
// Room for the keyword or the next line's first word, read with "%63s".
constexpr std::size_t kWordBytes = 64;

// The buffer and its guard, filled with kGuardFill.
struct GuardedBuffer {
  GuardedBuffer() { bytes.fill(kGuardFill); }
  char *text() { return reinterpret_cast<char *>(bytes.data()); }
  // Bytes written from the start of the buffer: one past the last byte that
  // is not the fill (a host may write the fill itself; that is not seen).
  std::size_t written() const {
    for (std::size_t i = bytes.size(); i > 0; --i) {
      if (bytes[i - 1] != kGuardFill) return i;
    }
    return 0;
  }
  std::array<unsigned char, kBufferBytes + kGuardBytes> bytes;
};

// Reads one word with "%63s"; empty when there is none.
std::string readWord(std::FILE *file) {
  char word[kWordBytes] = {};
  if (std::fscanf(file, "%63s", word) != 1) return {};
  return word;
}

// A line that fits the buffer, whose text must read back whole, or one longer
// than the buffer, of which the buffer may hold a beginning and after which
// the buffer's guard must be untouched.
enum class Line { Fits, TooLong };

// Reads the keyword, then the rest of the line into a guarded buffer, then
// the next line's first word. Fails `check` unless the keyword, the text and
// the next word are as `line` says. The guard keeps every read safe; only
// the long line judges it.
void readAndCompare(Probe &probe, Check &check, const std::string &content, const std::string &text,
                    Line line, const char *next) {
  kytools::ScratchFile file(content);
  if (file.get() == nullptr) return check.fail("the probe's scratch file could not be made");
  if (readWord(file.get()) != kKeyword) return check.fail("the probe could not read its keyword");
  GuardedBuffer buffer;
  KYHC_CALL(probe.host, KyUtReadRestOfLine, file.get(), buffer.text());
  if (const std::size_t written = buffer.written();
      line == Line::TooLong && written > kBufferBytes) {
    return check.fail("wrote %zu bytes into an %zu-byte buffer", written, kBufferBytes);
  }
  if (std::memchr(buffer.text(), '\0', kBufferBytes) == nullptr) {
    return check.fail("left no terminator in the buffer");
  }
  const std::string got = buffer.text();
  if (line == Line::Fits ? got != text : text.compare(0, got.size(), got) != 0) {
    return check.fail("gave \"%.60s\" for the text \"%.60s\"", got.c_str(), text.c_str());
  }
  const std::string after = readWord(file.get());
  if (after != next) {
    check.fail("the next read gave \"%.40s\", not the next line's \"%s\"", after.c_str(), next);
  }
}

// A line that fits the buffer: the file's content, the text the rest of the
// line must read back as, and the next line's first word.
struct FittingLine {
  std::string content;
  std::string text;
  const char *next;
};

}  // namespace

void checkRestOfLine(Probe &probe) {
  {
    Check check(probe.report,
                "KyUtReadRestOfLine leaves out the separators and the line end, "
                "and leaves the file at the next line",
                "make KyUtReadRestOfLine skip the blanks and drop the line end");
    // The longest message the buffer holds reads back whole.
    const std::string longest(kBufferBytes - 1, 'm');
    const std::array<FittingLine, 3> lines = {{
        {"MESSAGE \t Hello, note\tseven\nNEXT 1\n", "Hello, note\tseven", "NEXT"},
        {"MESSAGE\tx\nEND\n", "x", "END"},
        {"MESSAGE " + longest + "\nEND\n", longest, "END"},
    }};
    for (const FittingLine &fitting : lines) {
      readAndCompare(probe, check, fitting.content, fitting.text, Line::Fits, fitting.next);
      if (check.failed()) break;
    }
  }
  {
    Check check(
        probe.report,
        "KyUtReadRestOfLine writes at most 80 bytes of its buffer (a line of 1000 characters)",
        "do not run the plug-in with this host; make KyUtReadRestOfLine store at most 79 "
        "characters");
    std::string text(kLongLine, 'x');
    for (std::size_t i = 0; i < kLongLine; i += 10) text[i] = static_cast<char>('0' + i / 10 % 10);
    // What of the line the buffer holds is the host's choice; it is a beginning of it.
    readAndCompare(probe, check, "MESSAGE " + text + "\nAFTER\n", text, Line::TooLong, "AFTER");
  }
}

}  // namespace hostcheck
