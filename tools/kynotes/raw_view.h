// The bytes of a file as they stand, read forward once on a handle of their
// own beside the reader's: where each offset lies (line and column), and
// where the word that ends at an offset began.
#ifndef KYNOTES_RAW_VIEW_H
#define KYNOTES_RAW_VIEW_H

#include <cstdint>
#include <cstdio>
#include <string>

namespace kynotes {

// A place in a file: its byte offset, its line (from 1) and its column (the
// byte in the line, from 1), as compilers print them.
struct Place {
  int64_t offset = 0;
  int64_t line = 1;
  int64_t column = 1;
};

class RawView {
 public:
  // Reads `file` (binary mode) from its start; the view owns it and closes it.
  explicit RawView(std::FILE *file) : file_(file) {}
  ~RawView();
  RawView(const RawView &) = delete;
  RawView &operator=(const RawView &) = delete;

  // Reads on to `offset`; an offset already passed, or one past the end of
  // the file, leaves the view where it is.
  void advanceTo(int64_t offset);

  // Consumes the next byte and returns it; EOF at the end of the file.
  int next();

  // The place of the next byte.
  const Place &here() const { return here_; }

  // A word as the view read it: a run of bytes other than the reader's
  // white space, its first kShownBytes bytes and where it stands.
  static constexpr std::size_t kShownBytes = 40;
  struct Word {
    Place start;
    std::string text;         // at most kShownBytes bytes of it
    bool cut = false;         // the word is longer than `text`
    int64_t lineStart = 0;    // the start of the word's line
    bool firstOnLine = true;  // only blanks precede it on its line
  };

  // The last word that began before here, and the one before it.
  const Word &lastWord() const { return last_; }
  const Word &wordBeforeLast() const { return beforeLast_; }

  // The place where the word that ends here began; here itself when no word
  // ends here.
  const Place &wordEndingHere() const { return inWord_ ? last_.start : here_; }

  // Watches the word that begins at `offset`: once the view has read past
  // its end, watchedEnd() is the offset just past it (-1 until then).
  void watch(int64_t offset) {
    watchStart_ = offset;
    watchEnd_ = -1;
  }
  int64_t watchedEnd() const { return watchEnd_; }

  // Where the host's line that holds the last word but one begins: the
  // start of that line when only blanks stand before the word on it, else
  // the word's own offset. With the view just past END LBLNOTES, this is
  // where the section's closing line begins.
  int64_t lineOfWordBeforeLast() const;

 private:
  std::FILE *file_;
  Place here_;
  int64_t lineStart_ = 0;
  bool lineBlank_ = true;  // only blanks so far on the current line
  bool inWord_ = false;
  Word last_;
  Word beforeLast_;
  int64_t watchStart_ = -1;
  int64_t watchEnd_ = -1;
};

}  // namespace kynotes

#endif  // KYNOTES_RAW_VIEW_H
