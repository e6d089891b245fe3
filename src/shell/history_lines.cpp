#include "shell/history_lines.h"

namespace pa {
namespace {

constexpr std::string_view kSeparator = " · ";
constexpr std::string_view kIndent = "    ";

}  // namespace

std::size_t TextCells(std::string_view text) {
  std::size_t cells = 0;
  std::size_t digits = 0;  // of the number being read: drawn with a comma every three
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // Three-byte characters from U+2E80 on (the first byte E2 with a second of BA or above,
    // or E3..EF) are the wide East Asian ones.
    const bool wide =
        length >= 3 &&
        (byte > 0xE2 || (i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xBA));
    cells += wide ? 2 : 1;
    digits = byte >= '0' && byte <= '9' ? digits + 1 : 0;
    if (digits > 3 && digits % 3 == 1) ++cells;
    i += length;
  }
  return cells;
}

std::string Filled(const BilingualText& text, std::size_t number) {
  std::string filled = text.Get();
  const std::size_t at = filled.find('%');
  if (at != std::string::npos) filled.replace(at, 1, std::to_string(number));
  return filled;
}

std::vector<std::string> PackedLines(const std::string& lead,
                                     const std::vector<std::string>& items) {
  std::vector<std::string> lines{lead};
  bool first_on_line = true;
  for (const std::string& item : items) {
    std::string& line = lines.back();
    const std::string_view gap = first_on_line ? std::string_view() : kSeparator;
    if (!first_on_line && TextCells(line) + TextCells(gap) + TextCells(item) > kHistoryLineCells) {
      lines.push_back(std::string(kIndent) + item);
      continue;
    }
    line += gap;
    line += item;
    first_on_line = false;
  }
  return lines;
}

void AppendLines(std::vector<std::string>& lines, std::vector<std::string> more) {
  for (std::string& line : more) lines.push_back(std::move(line));
}

}  // namespace pa
