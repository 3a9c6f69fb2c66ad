// kynotes fmt: each section rewritten in the writer's own form: its notes as
// the check loaded them, saved and read back through the plug-in's exports;
// every other byte copied as it is.
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "kygfxutil.h"
#include "replace_file.h"
#include "scratch_file.h"
#include "text_out.h"

namespace kynotes {
namespace {

// The bytes moved at once when a file is copied or compared.
constexpr std::size_t kChunk = 65536;

// What the check found of one section, all that the rewrite needs.
struct SectionPlan {
  int64_t line = 0;
  int64_t bodyStart = 0;
  int64_t bodyEnd = 0;
  std::string bytes;                // the section as the writer writes it, with "\n"
  std::optional<std::string> loss;  // why a rewrite would lose text, if it would
};

// Reads a file's bytes from a given offset on, on a handle of its own.
class RawSource {
 public:
  explicit RawSource(std::FILE *file) : file_(file) {}
  ~RawSource() {
    if (file_ != nullptr) std::fclose(file_);
  }
  RawSource(const RawSource &) = delete;
  RawSource &operator=(const RawSource &) = delete;

  bool open() const { return file_ != nullptr; }
  bool seek(int64_t offset) { return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0; }
  // Reads up to `size` bytes; fewer only at the end of the file.
  std::size_t read(char *buffer, std::size_t size) { return std::fread(buffer, 1, size, file_); }
  bool failed() const { return std::ferror(file_) != 0; }

 private:
  std::FILE *file_;
};

// Where a file's new bytes go: to the new file (null with --check), each
// compared on the way with the old file's bytes at the same place.
class Output {
 public:
  Output(std::FILE *target, RawSource &old) : target_(target), old_(old) {}

  // The old file's bytes [from, to), unchanged.
  void copy(int64_t from, int64_t to) {
    if (!old_.seek(from)) failed_ = true;
    std::vector<char> buffer(kChunk);
    for (int64_t left = to - from; left > 0 && !failed_;) {
      const std::size_t want =
          left < static_cast<int64_t>(kChunk) ? static_cast<std::size_t>(left) : kChunk;
      const std::size_t got = old_.read(buffer.data(), want);
      if (got == 0) break;
      write(buffer.data(), got);
      left -= static_cast<int64_t>(got);
    }
  }

  // New bytes in place of the old file's [from, to): they change the file
  // unless they are the very same bytes.
  void replace(int64_t from, int64_t to, const std::string &bytes) {
    if (!changed_) changed_ = !sameAsOld(from, to, bytes);
    write(bytes.data(), bytes.size());
  }

  bool changed() const { return changed_; }
  bool failed() const { return failed_ || old_.failed(); }

 private:
  void write(const char *bytes, std::size_t size) {
    if (target_ != nullptr && size != 0 && std::fwrite(bytes, 1, size, target_) != size) {
      failed_ = true;
    }
  }

  bool sameAsOld(int64_t from, int64_t to, const std::string &bytes) {
    if (to - from != static_cast<int64_t>(bytes.size()) || !old_.seek(from)) return false;
    std::vector<char> buffer(kChunk);
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t got = old_.read(buffer.data(), std::min(kChunk, bytes.size() - at));
      if (got == 0 || std::memcmp(buffer.data(), bytes.data() + at, got) != 0) return false;
      at += got;
    }
    return true;
  }

  std::FILE *target_;
  RawSource &old_;
  bool changed_ = false;
  bool failed_ = false;
};

// True when the file's first line ends with CR LF: the rewritten sections
// then end their lines so too.
bool usesCrLf(RawSource &source) {
  if (!source.seek(0)) return false;
  std::vector<char> buffer(kChunk);
  const std::size_t got = source.read(buffer.data(), buffer.size());
  const void *newline = std::memchr(buffer.data(), '\n', got);
  if (newline == nullptr) return false;
  const auto at = static_cast<std::size_t>(static_cast<const char *>(newline) - buffer.data());
  return at > 0 && buffer[at - 1] == '\r';
}

// The whole content of a scratch file.
std::string contentOf(std::FILE *file) {
  std::string bytes;
  std::rewind(file);
  std::vector<char> buffer(kChunk);
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), file)) != 0;) {
    bytes.append(buffer.data(), got);
  }
  return bytes;
}

std::string withCrLf(const std::string &bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (const char c : bytes) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

// The loaded notes saved by the exports: the saved bytes, or why they would
// not read back as the same notes.
bool rewriteSection(NoteList loaded, std::string &bytes, std::string &difference) {
  kytools::ScratchFile saved("");
  if (saved.get() == nullptr) {
    difference = "no scratch file could be made";
    return false;
  }
  int32_t error = 0;
  NoteList reloaded = KyGxNoteInit();
  KyGxNoteSave(loaded, saved.get(), &error);
  std::fflush(saved.get());
  bytes = contentOf(saved.get());
  std::rewind(saved.get());
  KyGxNoteLoad(saved.get(), reloaded, &error);
  const bool same = reloaded != nullptr && sameNotes(loaded, reloaded, difference);
  KyGxNoteListFree(reloaded, &error);
  return same;
}

// The check of every section of the file, with its rewrite, as plans; false
// with `problem`.
bool planSections(const InputFile &input, const CommandLine &line, std::vector<SectionPlan> &plans,
                  std::string &problem) {
  return walkSections(
      input, line.opening,
      [&](const Section &section) {
        SectionPlan plan{section.line, section.bodyStart, section.bodyEnd, {}, {}};
        std::string difference;
        const bool faithful = rewriteSection(section.notes, plan.bytes, difference);
        if (dropsText(section)) {
          plan.loss = "the reader drops text in it (kynotes check shows where)";
        } else if (section.comments > 0) {
          plan.loss = "it holds comments, which a rewrite drops";
        } else if (!faithful) {
          plan.loss = difference;
        }
        plans.push_back(std::move(plan));
      },
      problem);
}

void reportLeft(const std::string &path, const SectionPlan &plan, const std::string &reason) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s:%lld:1: warning: section left as it is: %s; --force rewrites it\n",
               path.c_str(), static_cast<long long>(plan.line), reason.c_str());
}

// Writes the file's new form to `target` (nothing with --check) and tells
// whether it differs from the old; returns the exit status so far. Every
// handle on the old file is closed on return, so that the new one may take
// its place (Windows replaces no file that is open).
int writeNewForm(const std::string &path, const CommandLine &line, std::FILE *target,
                 bool &changed) {
  InputFile input;
  std::string problem;
  std::vector<SectionPlan> plans;
  if (!input.open(path, problem) || !planSections(input, line, plans, problem)) {
    complain(problem);
    return kExitCannotRun;
  }
  RawSource old(input.openAgain());
  if (!old.open()) {
    complain(path + ": cannot be opened a second time");
    return kExitCannotRun;
  }
  const bool crLf = usesCrLf(old);
  Output out(target, old);
  int status = kExitClean;
  int64_t cursor = 0;
  for (const SectionPlan &plan : plans) {
    out.copy(cursor, plan.bodyStart);
    if (plan.loss && !line.force) {
      reportLeft(path, plan, *plan.loss);
      status = kExitFindings;
      out.copy(plan.bodyStart, plan.bodyEnd);
    } else {
      out.replace(plan.bodyStart, plan.bodyEnd, crLf ? withCrLf(plan.bytes) : plan.bytes);
    }
    cursor = plan.bodyEnd;
  }
  out.copy(cursor, input.size());
  if (out.failed()) {
    complain(path + ": a read or write failed; not changed");
    return kExitCannotRun;
  }
  changed = out.changed();
  return status;
}

// Formats one file; returns its exit status.
int formatFile(const std::string &path, const CommandLine &line) {
  std::string problem;
  Replacement replacement;
  if (!line.checkOnly && !replacement.create(path, problem)) {
    complain(problem);
    return kExitCannotRun;
  }
  bool changed = false;
  const int status = writeNewForm(path, line, replacement.get(), changed);
  if (status == kExitCannotRun || !changed) return status;
  if (line.checkOnly) {
    printLine(path);
    return kExitFindings;
  }
  if (!replacement.commit(problem)) {
    complain(problem);
    return kExitCannotRun;
  }
  return status;
}

}  // namespace

int runFmt(const CommandLine &line) {
  // Every file is known to be readable (and, to rewrite it, writable) before
  // any changes: a wrong one among them changes none.
  for (const std::string &path : line.files) {
    InputFile input;
    std::string problem;
    if (!input.open(path, problem) || (!line.checkOnly && !mayRewrite(path, problem))) {
      complain(problem);
      return kExitCannotRun;
    }
  }
  int status = kExitClean;
  for (const std::string &path : line.files) status = worse(status, formatFile(path, line));
  return status;
}

}  // namespace kynotes
