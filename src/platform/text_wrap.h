#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pa {

// Breaks one line of text into lines no wider than width, greedily: at blanks (dropped
// where the line breaks) and between two CJK characters, though never before closing
// punctuation nor after opening punctuation. A piece that cannot be broken stays whole on a
// line of its own, even when wider.
std::vector<std::u32string> WrapLine(const std::u32string& line, float width,
                                     const std::function<float(char32_t)>& advance);

// Whether a line may end after `before` when `after` follows directly (no blank between).
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace pa
