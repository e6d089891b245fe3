#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shell/bilingual_text.h"

namespace pa {

// How wide a line of the history page may be, in cells: a Latin letter, digit or card suit
// takes one, a Chinese character two.
inline constexpr std::size_t kHistoryLineCells = 44;

// What parts of a line are joined with.
inline constexpr BilingualText kLineComma{"，", ", "};
inline constexpr BilingualText kLineColon{"：", ": "};

std::size_t TextCells(std::string_view text);

// The text in the player's language with its "%" replaced by the number.
std::string Filled(const BilingualText& text, std::size_t number);

// The lead (ending in its own space or colon) and then the items, as many to a line as fit
// kHistoryLineCells; the lines after the first are indented. An item too wide for any line gets a
// line of its own.
std::vector<std::string> PackedLines(const std::string& lead,
                                     const std::vector<std::string>& items);

// more's lines after those of lines.
void AppendLines(std::vector<std::string>& lines, std::vector<std::string> more);

}  // namespace pa
