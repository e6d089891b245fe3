#pragma once

#include <array>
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

}  // namespace pa
