#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/ui_mesh.h"

namespace pa {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
};

// Lays UTF-8 text out in a box of the given size centred on the origin: lines split at
// "\n", a fixed advance per character (wide characters twice as wide), and one quad of four
// vertices (bottom left, top left, top right, bottom right) per visible character, in text
// order. Blanks take room but get no quad.
std::vector<UiVertex> LayOutText(std::string_view text, int font_size, TextAlign align, Vec2 box,
                                 Color32 color);

// The text as LayOutText reads it, for a front end that draws the glyphs: its lines,
// decoded (a malformed byte as U+FFFD), without "\r". Every character of them that is not
// a blank gets the next quad of the mesh.
std::vector<std::u32string> DecodeTextLines(std::string_view text);
bool IsLayoutBlank(char32_t cp);

}  // namespace pa
