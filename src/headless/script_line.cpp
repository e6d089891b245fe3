/*
 * Splits a script line into words in a single pass. SplitScriptLine moves an index along the line
 * and hands it by reference to ReadQuoted, which leaves it just after the closing quote. On an
 * error, the words read so far stay in the output.
 */
#include "headless/script_line.h"

namespace pa {
namespace {

// Carriage return counts as blank, so lines that end in CR LF do not leave a stray character on
// the last word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word from just after its opening quote; returns what is wrong, if anything.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& i, std::string& word) {
  while (i < line.size()) {
    const char c = line[i++];
    if (c == '"') {
      // This refuses "a"b, and also a "#" that directly follows the closing quote.
      if (i < line.size() && !IsBlank(line[i])) return "a blank must follow a closing quote";
      return std::nullopt;
    }
    if (c != '\\') {
      word += c;
      continue;
    }
    // A backslash as the last character has nothing to escape, so the line is reported as an
    // unclosed quote.
    if (i >= line.size()) break;
    const char escaped = line[i++];
    if (escaped == 'n') {
      word += '\n';
    } else if (escaped == '"' || escaped == '\\') {
      word += escaped;
    } else {
      return std::string("unknown escape \\") + escaped + " in quotes";
    }
  }
  return "a quote is not closed";
}

}  // namespace

std::optional<std::string> SplitScriptLine(std::string_view line, std::vector<std::string>& words) {
  words.clear();
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') return std::nullopt;
    std::string word;
    if (line[i] == '"') {
      ++i;
      if (auto error = ReadQuoted(line, i, word)) return error;
    } else {
      while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') word += line[i++];
    }
    // A quoted word is kept even when it is empty, so "" can be passed as an argument.
    words.push_back(std::move(word));
  }
}

}  // namespace pa
