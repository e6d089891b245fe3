/*
 * Lets a cell run over empty cells to its right: alone, cell 0 spans 0.0 to 1.0; with cell 1
 * filled, 0.0 to 0.36.
 */
#include "shell/help_page.h"

namespace pa {

CellSpan HelpCellSpan(const std::array<std::string, 3>& cells, std::size_t column,
                      const ColumnStops& stops) {
  CellSpan span{stops[column], 1.0f};
  for (std::size_t next = column + 1; next < cells.size(); ++next) {
    if (!cells[next].empty()) {
      span.end = stops[next];
      break;
    }
  }
  return span;
}

}  // namespace pa
