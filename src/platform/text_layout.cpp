/*
 * Turns UTF-8 text into coloured quads without font metrics: a character's width is a fixed share
 * of the font size. LayOutText gets its lines from DecodeTextLines by way of SplitLines, which
 * adds the advances, then places each line by its measured width and steps down by the line
 * height. A caller that draws glyphs pairs DecodeTextLines and IsLayoutBlank with the quads by
 * order alone, so what is decoded or counted as blank has to stay the same for both.
 */
#include "platform/text_layout.h"

#include <cstdint>

namespace pa {
namespace {

constexpr float kNarrowAdvance = 0.55f;  // of the font size
constexpr float kWideAdvance = 1.0f;
constexpr float kLineHeight = 1.2f;
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[i] and moves i past it; a malformed byte decodes as
// U+FFFD on its own, so bad text still lays out.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  if (extra < 0) return kReplacement;
  // The mask keeps the payload bits of the lead byte: 0x1F for one extra byte, 0x0F for two, 0x07
  // for three.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The byte that breaks the sequence is not consumed, so it is read next as a lead: E4 41 gives
    // U+FFFD, then 'A'.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      return kReplacement;
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return cp;
}

bool IsWide(char32_t cp) { return cp >= 0x1100; }
bool IsBlank(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

struct Glyph {
  char32_t cp;
  float advance;
};

std::vector<std::vector<Glyph>> SplitLines(std::string_view text, float font_size) {
  std::vector<std::vector<Glyph>> lines;
  for (const std::u32string& decoded : DecodeTextLines(text)) {
    auto& line = lines.emplace_back();
    for (const char32_t cp : decoded) {
      line.push_back({cp, font_size * (IsWide(cp) ? kWideAdvance : kNarrowAdvance)});
    }
  }
  return lines;
}

float LineWidth(const std::vector<Glyph>& line) {
  float width = 0;
  for (const Glyph& g : line) width += g.advance;
  return width;
}

float LineStart(float line_width, float box_width, HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::Left:
      return -box_width / 2;
    case HorizontalAlign::Right:
      return box_width / 2 - line_width;
    case HorizontalAlign::Center:
      break;
  }
  return -line_width / 2;
}

// With y up, a block 48 high in a box of 100 has its top at 50, -2 or 24 for top, bottom or
// middle.
float BlockTop(float block_height, float box_height, VerticalAlign align) {
  switch (align) {
    case VerticalAlign::Top:
      return box_height / 2;
    case VerticalAlign::Bottom:
      return -box_height / 2 + block_height;
    case VerticalAlign::Middle:
      break;
  }
  return block_height / 2;
}

void AddQuad(std::vector<UiVertex>& out, float left, float right, float bottom, float top,
             Color32 color) {
  out.push_back({{left, bottom, 0}, color, {0, 0}});
  out.push_back({{left, top, 0}, color, {0, 1}});
  out.push_back({{right, top, 0}, color, {1, 1}});
  out.push_back({{right, bottom, 0}, color, {1, 0}});
}

}  // namespace

std::vector<UiVertex> LayOutText(std::string_view text, int font_size, TextAlign align, Vec2 box,
                                 Color32 color) {
  const auto size = static_cast<float>(font_size > 0 ? font_size : 0);
  const auto lines = SplitLines(text, size);
  const float line_height = size * kLineHeight;
  float top = BlockTop(line_height * static_cast<float>(lines.size()), box.y, align.vertical);
  std::vector<UiVertex> vertices;
  for (const auto& line : lines) {
    float x = LineStart(LineWidth(line), box.x, align.horizontal);
    for (const Glyph& g : line) {
      if (!IsBlank(g.cp)) AddQuad(vertices, x, x + g.advance, top - size, top, color);
      x += g.advance;
    }
    top -= line_height;
  }
  return vertices;
}

std::vector<std::u32string> DecodeTextLines(std::string_view text) {
  // Starting with one line keeps back() valid, and makes empty text one empty line.
  std::vector<std::u32string> lines(1);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp == '\n') {
      lines.emplace_back();
    } else if (cp != '\r') {
      lines.back().push_back(cp);
    }
  }
  return lines;
}

bool IsLayoutBlank(char32_t cp) { return IsBlank(cp); }

}  // namespace pa
