// save, load and oldload: an object's note section in a file, written and
// read around the plug-in as the host does. Files are opened in binary mode
// so that their bytes and offsets are the same on every platform.
#include <cstdio>
#include <string>

#include "directive_handlers.h"
#include "text_format.h"

namespace notehost {

namespace {

// The lines with which the host opens and closes an object's note section.
constexpr char kSectionBegin[] = "BEGIN LBLNOTES\n";
constexpr char kSectionEnd[] = "END LBLNOTES\n";

// Closes the file when it goes out of scope.
class OpenFile {
 public:
  OpenFile(const std::string &path, const char *mode) : file_(std::fopen(path.c_str(), mode)) {}
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;
  ~OpenFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  std::FILE *get() const { return file_; }

  // Closes the file now; false when writing it out failed.
  bool close() {
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
  }

 private:
  std::FILE *file_;
};

std::string positionWord(std::FILE *file) {
  return " at=" + std::to_string(std::ftell(file));
}

}  // namespace

std::string runSave(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  const std::string path(args.words[1]);
  OpenFile file(path, "wb");
  if (file.get() == nullptr) return "cannot open " + quoteText(path) + " for writing";
  HostObject &object = session.object(args.words[0]);
  std::fputs(kSectionBegin, file.get());
  int32_t error = 0;
  session.api().KyGxNoteSave(object.notes, file.get(), &error);
  std::fputs(kSectionEnd, file.get());
  if (!file.close()) return "cannot write " + quoteText(path);
  Session::print(errorWord(error));
  return {};
}

std::string runLoad(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  const std::string path(args.words[1]);
  OpenFile file(path, "rb");
  if (file.get() == nullptr) return "cannot open " + quoteText(path) + " for reading";
  HostObject &object = session.object(args.words[0]);
  ensureList(session, object);
  int32_t error = 0;
  const int32_t result = session.api().KyGxNoteLoad(file.get(), object.notes, &error);
  Session::print("load=" + std::to_string(result) + positionWord(file.get()) + " " +
                 errorWord(error));
  return {};
}

std::string runOldLoad(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  const std::string path(args.words[1]);
  OpenFile file(path, "rb");
  if (file.get() == nullptr) return "cannot open " + quoteText(path) + " for reading";
  HostObject &object = session.object(args.words[0]);
  ensureList(session, object);
  FileInfo fileInfo{};
  fileInfo.file = file.get();
  int32_t error = 0;
  const NoteList result = session.api().KyGxNoteOldLoad(object.notes, &fileInfo, &error);
  const char *which = result == object.notes ? "same" : result == nullptr ? "null" : "other";
  Session::print(std::string("oldload=") + which + positionWord(file.get()) + " " +
                 errorWord(error));
  return {};
}

}  // namespace notehost
