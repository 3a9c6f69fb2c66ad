// How kynotes writes texts: its lines and complaints, counts in words, and
// the file's bytes escaped for each form it writes (JSON, CSV, XML). A
// file's bytes above 127 are taken as Latin-1 characters and written in
// UTF-8, the encoding of all three forms.
#ifndef KYNOTES_TEXT_OUT_H
#define KYNOTES_TEXT_OUT_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace kynotes {

// Writes `line` and a newline to standard output.
void printLine(std::string_view line);

// Writes "kynotes: PROBLEM" to standard error, after what standard output holds.
void complain(const std::string &problem);

// "1 note", "3 notes": `count` and the word, plural unless the count is 1.
std::string counted(int64_t count, const char *word);

// Appends the byte to `out` as its Latin-1 character in UTF-8.
void appendLatin1(std::string &out, unsigned char byte);

// A JSON string, quotes included: " and \ escaped, control bytes as \uXXXX.
std::string jsonString(std::string_view text);

// A CSV field by RFC 4180: in double quotes, with quotes doubled, when it
// holds a comma, a quote or a line end; as it is otherwise.
std::string csvField(std::string_view text);

// Text for XML content and attribute values: & < > " ' as references;
// control bytes that XML cannot hold as the visible \xHH.
std::string xmlText(std::string_view text);

}  // namespace kynotes

#endif  // KYNOTES_TEXT_OUT_H
