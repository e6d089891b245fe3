#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pa {

// One line of a help page in up to three columns; a line with only its first cell uses the
// whole width (a sentence), otherwise the cells start at the panel's column stops (a table).
struct HelpRow {
  std::array<std::string, 3> cells;
};

struct HelpPage {
  std::string title;
  std::vector<HelpRow> rows;
  bool working = false;  // its figures are still being worked out: the panel asks again
};

using HelpPages = std::vector<HelpPage>;

using ColumnStops = std::array<float, 3>;
// Where the second and third columns start, as parts of the text width.
inline constexpr ColumnStops kHelpColumnStops = {0.0f, 0.36f, 0.68f};

// The part of the text width a cell takes: from its column's stop to where the next filled
// cell of its line starts, or to the end.
struct CellSpan {
  float start;
  float end;
};
CellSpan HelpCellSpan(const std::array<std::string, 3>& cells, std::size_t column,
                      const ColumnStops& stops = kHelpColumnStops);

}  // namespace pa
