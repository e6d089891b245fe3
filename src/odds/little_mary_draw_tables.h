#pragma once

// The rule code chooses the kind of a Little Mary result by the part of the result chances
// that its first draw falls in, and an ordinary lamp by the lamp of the segment that its
// draw falls in: which value inside a part or a segment came up changes nothing after. So
// the reading of the draw walks each part, and each lamp, under a table that holds it alone
// (one value to draw), and weighs what it finds by that part's or lamp's share. Its work no
// longer grows with the tables' out_of (up to 1,000,000), and its figures stay exact.
#include <vector>

#include "shell/odds_config.h"

namespace pa::odds {

struct WeightedOdds {
  OddsConfig odds;
  double weight;  // the share of draws the table stands for
};

// One table per part of the result chances that can come up: that part alone, out of 1.
std::vector<WeightedOdds> ResultPartTables(const OddsConfig& odds);
// One table per lamp the ordinary draw names: a single segment of it, out of 1.
std::vector<WeightedOdds> OrdinaryLampTables(const OddsConfig& odds);
// A result's pays do not depend on the values its countdowns reload to: only later draws
// read those, and the chain spreads them over their ranges. So the walk of a whole draw
// reloads each countdown to its lowest value alone, and its work does not grow with the
// ranges (up to 1000 values each).
OddsConfig WithLowestReloads(OddsConfig odds);

}  // namespace pa::odds
