#include "raw_view.h"

#include "number_scan.h"

namespace kynotes {

RawView::~RawView() {
  if (file_ != nullptr) std::fclose(file_);
}

int RawView::next() {
  const int c = std::getc(file_);
  if (c == EOF) return c;
  const bool blank = kygx::isCSpace(c);
  if (!blank && !inWord_) {
    inWord_ = true;
    wordStart_ = here_;
    beforeLast_ = last_;
    last_ = WordStart{here_.offset, lineStart_, lineBlank_};
  }
  if (blank) inWord_ = false;
  if (!blank) lineBlank_ = false;
  ++here_.offset;
  if (c == '\n') {
    ++here_.line;
    here_.column = 1;
    lineStart_ = here_.offset;
    lineBlank_ = true;
  } else {
    ++here_.column;
  }
  return c;
}

void RawView::advanceTo(int64_t offset) {
  while (here_.offset < offset && next() != EOF) {
  }
}

int64_t RawView::lineOfWordBeforeLast() const {
  return beforeLast_.firstOnLine ? beforeLast_.lineStart : beforeLast_.offset;
}

}  // namespace kynotes
