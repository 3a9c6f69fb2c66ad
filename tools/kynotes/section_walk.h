// Finding a file's note sections and reading each with the plug-in's reader.
//
// A section is what follows a line whose first words are the opening words
// (BEGIN LBLNOTES, in any letter case, unless --after names others), up to
// the END LBLNOTES at which the reader stops; a file without such a line is
// one bare section from its first byte. Every other byte is the host's.
#ifndef KYNOTES_SECTION_WALK_H
#define KYNOTES_SECTION_WALK_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "input_file.h"
#include "note_record.h"

namespace kynotes {

// The words that open a section, compared in any letter case.
using OpeningWords = std::vector<std::string>;
OpeningWords defaultOpeningWords();

struct Section {
  int index = 0;                    // from 1, in file order
  int64_t line = 1;                 // the opening line's line (the first line for a bare section)
  int64_t openingStart = 0;         // the opening line's first byte (0 for a bare section)
  int64_t bodyStart = 0;            // the first byte after the opening line
  int64_t bodyEnd = 0;              // where the host's closing line begins, or the end of the file
  int64_t readerEnd = 0;            // where the reader stopped: just past LBLNOTES, or the end
  bool closed = false;              // the reader found END LBLNOTES
  NoteList notes = nullptr;         // as loaded; valid during the callback only
  std::vector<NoteRecord> records;  // the notes with their lines
  std::vector<Diagnostic> diagnostics;  // in file order
  int64_t comments = 0;                 // comment lines the reader skipped
};

// Reads the sections of `input` in order and hands each to `onSection` once
// read. False, with `problem`, when the file cannot be read to its end or
// a host allocation fails (no section read in part is handed on).
bool walkSections(const InputFile &input, const OpeningWords &opening,
                  const std::function<void(const Section &)> &onSection, std::string &problem);

// True when any diagnostic of the section is of a kind that loses text.
bool dropsText(const Section &section);

}  // namespace kynotes

#endif  // KYNOTES_SECTION_WALK_H
