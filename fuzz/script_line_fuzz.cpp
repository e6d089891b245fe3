// A script line: any bytes. Splitting never crashes; the words of a line, each quoted again,
// split back to the same words; and the number parsers accept only values in their ranges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "headless/script_line.h"
#include "headless/script_numbers.h"

namespace {

using pa::fuzz::Require;

std::string Quoted(const std::string& word) {
  std::string out = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void CheckNumbers(const std::string& word) {
  std::int64_t frames = -1;
  if (!pa::ParseFrameCount(word, frames)) {
    Require(frames >= 0 && frames <= 100'000'000, "a frame count outside its range");
  } else {
    Require(frames == -1, "a rejected frame count was still stored");
  }
  double seconds = -1;
  if (!pa::ParseSeconds(word, seconds)) {
    Require(seconds >= 0 && seconds <= 1'000'000, "seconds outside their range");
  } else {
    Require(seconds == -1, "rejected seconds were still stored");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words;
  if (const auto error = pa::SplitScriptLine(line, words)) {
    Require(!error->empty(), "an error without a message");
    return 0;
  }
  std::string again;
  for (const std::string& word : words) {
    CheckNumbers(word);
    again += Quoted(word) + " ";
  }
  std::vector<std::string> reread;
  Require(!pa::SplitScriptLine(again, reread), "quoted words do not split again");
  Require(reread == words, "quoted words split into other words");
  return 0;
}
