/*
 * Writes lines and messages, and escapes texts for three forms. Each escaper goes byte by byte,
 * treats the characters its form reserves and sends ordinary bytes through appendLatin1(), so its
 * output is UTF-8 whatever bytes come in.
 */
#include "text_out.h"

#include "text_format.h"

namespace kynotes {

void printLine(std::string_view line) {
  // An empty view may hold a null pointer, which fwrite() need not accept.
  if (!line.empty()) std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void complain(const std::string &problem) {
  std::fflush(stdout);
  std::fprintf(stderr, "kynotes: %s\n", problem.c_str());
}

std::string counted(int64_t count, const char *word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

void appendLatin1(std::string &out, unsigned char byte) {
  if (byte < 0x80) {
    out.push_back(static_cast<char>(byte));
    return;
  }
  // Two bytes share the 8 bits: 0xE9 becomes 0xC3 (top two bits) and 0xA9 (low six).
  out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
  out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20) {
      out += "\\u00";
      notehost::appendHex(out, byte);
    } else {
      appendLatin1(out, byte);
    }
  }
  return out + "\"";
}

std::string csvField(std::string_view text) {
  std::string body;
  bool quote = false;
  for (const char c : text) {
    if (c == '"' || c == ',' || c == '\n' || c == '\r') quote = true;
    // The extra quote goes in ahead of the character itself: a"b ends as "a""b".
    if (c == '"') body.push_back('"');
    appendLatin1(body, static_cast<unsigned char>(c));
  }
  return quote ? "\"" + body + "\"" : body;
}

std::string xmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A plain char may be signed, and a byte above 127 would then pass for one below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\x";
          notehost::appendHex(out, byte);
        } else {
          appendLatin1(out, byte);
        }
    }
  }
  return out;
}

}  // namespace kynotes
