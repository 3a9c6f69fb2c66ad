/*
 * Holds the expectations that both section readers are checked against: a row pairs an input text
 * with the notes, result and leftover bytes it must give. The reader tests loop over the whole
 * table, once plainly, once with a null list and once for every allocation a row's load makes, so
 * a new row is covered by all three without further code. The null list run leaves the notes
 * column out, since there is no list to dump.
 */
#include "section_fixtures.h"

namespace kygx::test {

// The locale test compares a save with this text byte for byte, so the tabs, the six decimals and
// the space after each stop time all count, and the values must stay those of the note that test
// builds. The block has neither section header nor section end: whoever loads it appends END
// LBLNOTES, as a load without it runs to the end of the file and returns -1.
const char kWorkedExampleBlock[] =
    "\t\t\tBegin Note\n"
    "\t\t\t\tNoteNumber \t\t\t7\n"
    "\t\t\t\tStatus \t\t\tInterval\n"
    "\t\t\t\tSuppressLabel \t\tOn\n"
    "\t\t\t\tMessage \t\t\tGround contact\n"
    "\t\t\t\tBegin Intervals\n"
    "\t\t\t\t12.500000 250.000000 \n"
    "\t\t\t\t600.000000 720.250000 \n"
    "\t\t\t\tEnd Intervals\n"
    "\t\t\tEnd Note\n";

// Must change together with the block above: Status Interval shows as s=0, SuppressLabel On as
// l=1, and 720.250000 as 720.25, because the dump drops trailing zeros. The closing newline lets a
// test append the line of a further note, as the locale test does.
const char kWorkedExampleNotes[] = "#7 s=0 l=1 m=\"Ground contact\" i=[12.5..250,600..720.25]\n";

namespace {

// A note read from a block with nothing but BEGIN NOTE and END NOTE.
constexpr char kBare[] = "#0 s=0 l=0 m=null i=null\n";

// A block holding `body` between BEGIN NOTE and END NOTE, then the section end.
std::string block(const std::string &body) {
  // The body has to end with a line end. Without it a last word would fuse with END, and a last
  // MESSAGE would take END NOTE into its text and leave the note open. Reading stops right behind
  // LBLNOTES, so the final newline stays unread and rows built with this helper expect a rest of
  // one newline.
  return "BEGIN NOTE\n" + body + "END NOTE\nEND LBLNOTES\n";
}

}  // namespace

// Several rows hinge on what a failed or odd value leaves behind. In the # row, STATUS and BEGIN
// each take the # as their word, so the NOTENUMBER after it is read: first 5, at last 7.
// NOTENUMBER #6 scans nothing, so #6 is met as a new token and opens a comment. In the row on the
// exact pair, END INTERVALSX is passed over without an interval, while ENDS 5 gives 0..5, since
// ENDS has no leading number and counts as start time 0.
const std::vector<SectionFixture> &sectionFixtures() {
  // Rows are filled by position: name, text, notes, result, rest. Neighbouring literals join into
  // one string, so a lost comma merges two columns. An expected result of -1 goes with an empty
  // rest, as the reader has then used up the file; notes closed by END NOTE before that point are
  // still expected, an open one is not. In the dump m=null means that no message was set, whereas
  // m="" is a MESSAGE line without text.
  static const std::vector<SectionFixture> fixtures = {
      {"worked example and the host's lines around it",
       "\tBegin LblNotes\n" + std::string(kWorkedExampleBlock) + "\tEnd LblNotes\n\tEnd Object\n",
       kWorkedExampleNotes, 0, "\n\tEnd Object\n"},
      {"empty file", "", "", -1, ""},
      {"white space only", " \t\r\n\v\f\n", "", -1, ""},
      {"comments only", "# one\n#BEGIN NOTE\n   #  END LBLNOTES\n#", "", -1, ""},
      {"a comment runs to its line end",
       "#BEGIN NOTE\nBEGIN NOTE # END NOTE\nNOTENUMBER 4 #5\nEND NOTE\nEND LBLNOTES\n",
       "#4 s=0 l=0 m=null i=null\n", 0, "\n"},
      {"a # token where a value stands is no comment; after a failed NOTENUMBER it is one",
       "BEGIN NOTE\nSTATUS # NOTENUMBER 5\nSUPPRESSLABEL # SUPPRESSLABEL ON\nNOTENUMBER #6\n"
       "STATUS ON\n#\nBEGIN # NOTENUMBER 7\nEND NOTE\nEND LBLNOTES\n",
       "#7 s=1 l=1 m=null i=null\n", 0, "\n"},
      {"a # inside a token is no comment", "BEGIN NOTE\nNOTENUMBER 4\nx#y END NOTE\nEND LBLNOTES",
       "#4 s=0 l=0 m=null i=null\n", 0, ""},
      {"keywords in any case",
       "begin note\nnoteNumber 3\nstatus on\nsuppresslabel on\nmessage hi There\nEND NOTE\n"
       "End LblNotes rest of line\nBEGIN NOTE\n",
       "#3 s=1 l=1 m=\"hi There\" i=null\n", 0, " rest of line\nBEGIN NOTE\n"},
      {"longer tokens match by the keyword's length",
       "BEGINS NOTES\nNOTENUMBERS 5\nSTATUSES ONWARD\nSUPPRESSLABELS ONX\nMESSAGES text\n"
       "ENDING NOTES\nENDX LBLNOTESX",
       "#5 s=1 l=1 m=\"text\" i=null\n", 0, ""},
      {"shorter tokens do not match",
       "BEGIN NOTE\nNOTENUM 5\nSTAT ON\nSUPPRESS ON\nMESSAG text\nEND NOT\nEND LBLNOTE\nEND NOTE\n"
       "END LBLNOTES\n",
       kBare, 0, "\n"},
      {"status and label words",
       "BEGIN NOTE NOTENUMBER 1 STATUS OFFLINE SUPPRESSLABEL ONWARD END NOTE\n"
       "BEGIN NOTE NOTENUMBER 2 STATUS ON STATUS Intervals SUPPRESSLABEL on SUPPRESSLABEL off END "
       "NOTE\n"
       "BEGIN NOTE NOTENUMBER 3 STATUS ON STATUS O STATUS INTERVA STATUS bogus SUPPRESSLABEL ON\n"
       "SUPPRESSLABEL O SUPPRESSLABEL INTERVAL END NOTE\nEND LBLNOTES\n",
       "#1 s=2 l=1 m=null i=null\n#2 s=0 l=0 m=null i=null\n#3 s=1 l=1 m=null i=null\n", 0, "\n"},
      {"BEGIN and END with other words",
       "BEGIN SECTION\nBEGIN\nEND SECTION\nBEGIN NOTE\nEND INTERVALS\nEND NOTE\nEND LBLNOTES\n",
       kBare, 0, "\n"},
      {"END LBLNOTES with an open note",
       "BEGIN NOTE\nNOTENUMBER 1\nEND NOTE\nBEGIN NOTE\nNOTENUMBER 2\nMESSAGE lost\nBEGIN "
       "INTERVALS\n"
       "1 2\nEND INTERVALS\nEND LBLNOTES\nEND NOTE\n",
       "#1 s=0 l=0 m=null i=null\n", 0, "\nEND NOTE\n"},
      {"END NOTE without an open note",
       "END NOTE\nEND NOTE\nBEGIN NOTE\nEND NOTE\nEND NOTE\nEND LBLNOTES", kBare, 0, ""},
      {"a second BEGIN NOTE discards the open note",
       "BEGIN NOTE\nNOTENUMBER 1\nMESSAGE lost\nBEGIN INTERVALS\n1 2\nEND INTERVALS\nBEGIN NOTE\n"
       "NOTENUMBER 2\nEND NOTE\nEND LBLNOTES\n",
       "#2 s=0 l=0 m=null i=null\n", 0, "\n"},
      {"values before any BEGIN NOTE are read and ignored",
       "NOTENUMBER 9\nSTATUS ON\nSUPPRESSLABEL ON\nMESSAGE stray END NOTE\nBEGIN NOTE\nEND NOTE\n"
       "END LBLNOTES\n",
       kBare, 0, "\n"},
      {"equal note numbers are both added",
       "BEGIN NOTE NOTENUMBER 1 END NOTE BEGIN NOTE NOTENUMBER 1 MESSAGE x\nEND NOTE END "
       "LBLNOTES\n",
       "#1 s=0 l=0 m=null i=null\n#1 s=0 l=0 m=\"x\" i=null\n", 0, "\n"},
      {"two MESSAGE lines: the second one's text",
       block("MESSAGE first text\nMESSAGE \t second text \n"),
       "#0 s=0 l=0 m=\"second text \" i=null\n", 0, "\n"},
      {"a blank MESSAGE line gives the empty message", block("MESSAGE first\nMESSAGE\t \n"),
       "#0 s=0 l=0 m=\"\" i=null\n", 0, "\n"},
      {"MESSAGE at the end of the line gives the empty message", block("MESSAGE\n"),
       "#0 s=0 l=0 m=\"\" i=null\n", 0, "\n"},
      {"a MESSAGE line holds keywords and #", block("MESSAGE END NOTE # not a comment\n"),
       "#0 s=0 l=0 m=\"END NOTE # not a comment\" i=null\n", 0, "\n"},
      {"NOTENUMBER passes over line ends and stops after the digits",
       block("NOTENUMBER\n\n  +12abc\n"), "#12 s=0 l=0 m=null i=null\n", 0, "\n"},
      {"a NOTENUMBER that cannot be scanned leaves its text as the next token",
       "BEGIN NOTE\nNOTENUMBER 3\nNOTENUMBER end note\nEND LBLNOTES\n",
       "#3 s=0 l=0 m=null i=null\n", 0, "\n"},
      {"a sign without digits is consumed",
       "BEGIN NOTE\nNOTENUMBER 3\nNOTENUMBER -END NOTE\nEND LBLNOTES\n",
       "#3 s=0 l=0 m=null i=null\n", 0, "\n"},
      {"a NOTENUMBER outside the 32-bit range is ignored",
       "BEGIN NOTE NOTENUMBER 6 NOTENUMBER 2147483648 END NOTE\n"
       "BEGIN NOTE NOTENUMBER -2147483648 END NOTE\n"
       "BEGIN NOTE NOTENUMBER 2147483647 NOTENUMBER 99999999999999999999 END NOTE\n"
       "BEGIN NOTE NOTENUMBER -2147483649 END NOTE\nEND LBLNOTES",
       "#6 s=0 l=0 m=null i=null\n#-2147483648 s=0 l=0 m=null i=null\n"
       "#2147483647 s=0 l=0 m=null i=null\n" +
           std::string(kBare),
       0, ""},
      {"BEGIN INTERVALS without an open note skips the block",
       "BEGIN INTERVALS\n1 2 \nEND INTERVALS\nBEGIN NOTE\nNOTENUMBER 4\nEND NOTE\nBEGIN INTERVALS\n"
       "3 4\nEND INTERVALS\nEND LBLNOTES\n",
       "#4 s=0 l=0 m=null i=null\n", 0, "\n"},
      {"END NOTE inside an interval block is ignored",
       block("BEGIN INTERVALS\n1 2\nEND NOTE\n3 4\nend intervals\n"),
       "#0 s=0 l=0 m=null i=[1..2,3..4]\n", 0, "\n"},
      {"only the exact pair END INTERVALS ends a block",
       block("BEGIN INTERVALS\nEND INTERVALSX\n1 2\nENDS 5\nEndIntervals 6\nEnd Intervals\n"),
       "#0 s=0 l=0 m=null i=[1..2,0..5,0..6]\n", 0, "\n"},
      {"a # token inside an interval block is a start time of 0",
       block("BEGIN INTERVALS\n#7 8\nEND INTERVALS\n"), "#0 s=0 l=0 m=null i=[0..8]\n", 0, "\n"},
      {"a second interval block replaces the first",
       block("BEGIN INTERVALS\n1 2\nEND INTERVALS\nBEGIN INTERVALS\n3 4\nEND INTERVALS\n"),
       "#0 s=0 l=0 m=null i=[3..4]\n", 0, "\n"},
      {"an empty interval block leaves an empty list", block("BEGIN INTERVALS END INTERVALS\n"),
       "#0 s=0 l=0 m=null i=[]\n", 0, "\n"},
      {"CRLF line ends",
       "BEGIN NOTE\r\nNOTENUMBER 2\r\nMESSAGE crlf text\r\nBEGIN INTERVALS\r\n1.5 2.5 \r\nEND "
       "INTERVALS\r\n"
       "END NOTE\r\nEND LBLNOTES\r\nnext",
       "#2 s=0 l=0 m=\"crlf text\" i=[1.5..2.5]\n", 0, "\r\nnext"},
      {"the file ends without the section end",
       "BEGIN NOTE\nNOTENUMBER 1\nEND NOTE\nOTHER HOST WORDS\nBEGIN NOTE\nNOTENUMBER 2\nEND NOTE\n"
       "BEGIN NOTE\nNOTENUMBER 3\n",
       "#1 s=0 l=0 m=null i=null\n#2 s=0 l=0 m=null i=null\n", -1, ""},
      {"the file ends inside an interval block",
       "BEGIN NOTE\nEND NOTE\nBEGIN NOTE\nBEGIN INTERVALS\n1 2\n3", kBare, -1, ""},
      {"the file ends after END", "BEGIN NOTE\nEND NOTE\nEND", kBare, -1, ""},
      {"the file ends after END inside an interval block", "BEGIN NOTE\nBEGIN INTERVALS\nEND", "",
       -1, ""},
      {"the file ends after a keyword", "BEGIN NOTE\nEND NOTE\nBEGIN NOTE\nMESSAGE", kBare, -1, ""},
  };
  // The table is built on the first call and lives until the program ends, so callers may keep the
  // reference and the name pointers.
  return fixtures;
}

}  // namespace kygx::test
