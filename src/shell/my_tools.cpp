/*
 * Formats times and keeps 64-bit numbers as text. ChangeTimeData walks the pattern by runs of one
 * character: RunLength measures a run, FormatField turns it into text and the index jumps past it.
 * SetLong writes the plain decimal form that GetLong parses in full, so the text of any 64-bit
 * value reads back exactly.
 */
#include "shell/my_tools.h"

#include <charconv>
#include <ctime>
#include <string_view>

#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa {
namespace {

// The width is a minimum: 5 at width 2 gives "05", while 123 stays "123".
std::string Padded(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// Length of the run of the same letter starting at i.
std::size_t RunLength(const std::string& s, std::size_t i) {
  std::size_t n = 1;
  while (i + n < s.size() && s[i + n] == s[i]) ++n;
  return n;
}

std::string FormatField(char letter, std::size_t run, const std::tm& t) {
  // Hours 0 and 12 both leave 0 and are shown as 12; 13 becomes 1.
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  switch (letter) {
    case 'y':
      // For 2007, "yyyy" gives "2007" and "yyyyy" gives "02007"; one to three letters give "07".
      return run >= 4 ? Padded(t.tm_year + 1900, run) : Padded((t.tm_year + 1900) % 100, 2);
    case 'M':
      return Padded(t.tm_mon + 1, run >= 2 ? 2 : 1);
    case 'd':
      return Padded(t.tm_mday, run >= 2 ? 2 : 1);
    case 'H':
      return Padded(t.tm_hour, run >= 2 ? 2 : 1);
    case 'h':
      return Padded(hour12, run >= 2 ? 2 : 1);
    case 'm':
      return Padded(t.tm_min, run >= 2 ? 2 : 1);
    case 's':
      return Padded(t.tm_sec, run >= 2 ? 2 : 1);
    case 't':
      return t.tm_hour < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P");
    default:
      return std::string(run, letter);
  }
}

}  // namespace

std::string MyTools::ChangeTimeData(std::int64_t _RecTime, const std::string& _mode) {
  const auto when = static_cast<std::time_t>(_RecTime);
  std::tm local{};
  localtime_r(&when, &local);
  std::string out;
  for (std::size_t i = 0; i < _mode.size();) {
    if (_mode[i] == '\'') {
      // A quote without a partner takes the rest of the pattern, and end + 1 then ends the loop.
      // Two quotes in a row add nothing.
      const std::size_t close = _mode.find('\'', i + 1);
      const std::size_t end = close == std::string::npos ? _mode.size() : close;
      out.append(_mode, i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    const std::size_t run = RunLength(_mode, i);
    out += FormatField(_mode[i], run, local);
    i += run;
  }
  return out;
}

std::int64_t MyTools::GetLong(const std::string& key) {
  const std::string text = GameStore().GetString(key);
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 with ptr short of
  // the end and is refused. The caller cannot tell a stored 0 from a failure.
  if (text.empty() || ec != std::errc() || ptr != end) return 0;
  return value;
}

void MyTools::SetLong(const std::string& key, std::int64_t value) {
  GameStore().SetString(key, std::to_string(value));
}

}  // namespace pa
