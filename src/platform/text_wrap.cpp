#include "platform/text_wrap.h"

#include <algorithm>
#include <array>

#include "platform/text_layout.h"

namespace pa {
namespace {

bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Marks that belong to the character before them: a line never starts with one.
constexpr std::array<char32_t, 21> kClosing = {U'，', U'。', U'！', U'？', U'、', U'）', U'」',
                                               U'』', U'】', U'〉', U'》', U'；', U'：', U'．',
                                               U'］', U'｝', U'〕', U'・', U'ー', U'％', U'〞'};
// Marks that belong to the character after them: a line never ends with one.
constexpr std::array<char32_t, 11> kOpening = {U'（', U'「', U'『', U'【', U'〈', U'《',
                                               U'［', U'｛', U'〔', U'〝', U'＄'};

template <std::size_t N>
bool In(const std::array<char32_t, N>& set, char32_t cp) {
  return std::find(set.begin(), set.end(), cp) != set.end();
}

// A piece that stays on one line, with the blanks after it (kept only inside a line).
struct Piece {
  std::u32string text;
  std::u32string blanks;
};

std::vector<Piece> Pieces(const std::u32string& line) {
  std::vector<Piece> pieces(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char32_t cp = line[i];
    Piece& last = pieces.back();
    if (IsLayoutBlank(cp)) {
      // Blanks that start the line belong to its first piece: they are meant.
      (last.text.empty() ? last.text : last.blanks).push_back(cp);
      continue;
    }
    const bool after_blank = !last.blanks.empty();
    const bool cjk_break = i > 0 && !IsLayoutBlank(line[i - 1]) && CanBreakBetween(line[i - 1], cp);
    if (after_blank || cjk_break) pieces.emplace_back();
    pieces.back().text.push_back(cp);
  }
  return pieces;
}

}  // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
  return IsCjk(before) && IsCjk(after) && !In(kClosing, after) && !In(kOpening, before);
}

std::vector<std::u32string> WrapLine(const std::u32string& line, float width,
                                     const std::function<float(char32_t)>& advance) {
  const auto measure = [&advance](const std::u32string& s) {
    float w = 0;
    for (const char32_t cp : s) w += advance(cp);
    return w;
  };
  std::vector<std::u32string> lines;
  std::u32string current;
  std::u32string pending_blanks;  // between the current line and the next piece
  float current_width = 0;
  for (const Piece& piece : Pieces(line)) {
    const float gap = measure(pending_blanks);
    const float piece_width = measure(piece.text);
    if (!current.empty() && current_width + gap + piece_width > width) {
      lines.push_back(std::move(current));
      current.clear();
      current_width = 0;
    } else {
      current += pending_blanks;
      current_width += gap;
    }
    current += piece.text;
    current_width += piece_width;
    pending_blanks = piece.blanks;
  }
  lines.push_back(std::move(current));
  return lines;
}

}  // namespace pa
