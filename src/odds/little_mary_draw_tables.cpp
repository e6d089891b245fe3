/*
 * Splits one odds configuration into simpler copies, each narrowed to a single outcome of one draw
 * and weighted by that outcome's share. Summing results times weights over the copies gives the
 * figure for the whole configuration. The input is left unchanged.
 */
#include "odds/little_mary_draw_tables.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>

namespace pa::odds {

std::vector<WeightedOdds> ResultPartTables(const OddsConfig& odds) {
  const auto& chances = odds.little_mary.result_chances;
  const double whole = std::accumulate(chances.begin(), chances.end(), 0.0);
  std::vector<WeightedOdds> tables;
  for (std::size_t part = 0; part < chances.size(); ++part) {
    // Chances 3, 0, 1 give two tables weighing 0.75 and 0.25. When all chances are 0 the list
    // stays empty and the division by whole is never reached.
    if (chances[part] == 0) continue;
    WeightedOdds table{odds, chances[part] / whole};
    table.odds.little_mary.result_chances.fill(0);
    table.odds.little_mary.result_chances[part] = 1;
    tables.push_back(std::move(table));
  }
  return tables;
}

std::vector<WeightedOdds> OrdinaryLampTables(const OddsConfig& odds) {
  const auto& segments = odds.little_mary.ordinary_lamps;
  double whole = 0;
  for (const OrdinarySegment& segment : segments) whole += segment.count;
  std::vector<WeightedOdds> tables;
  for (const OrdinarySegment& segment : segments) {
    const double share = segment.count / whole;
    auto same = std::find_if(tables.begin(), tables.end(), [&](const WeightedOdds& t) {
      // Looking at the front is enough, as each table made here has a single segment. Segments
      // naming the same lamp add their shares to one table.
      return t.odds.little_mary.ordinary_lamps.front().lamp == segment.lamp;
    });
    if (same != tables.end()) {
      same->weight += share;
      continue;
    }
    WeightedOdds table{odds, share};
    table.odds.little_mary.ordinary_lamps = {{segment.lamp, 1}};
    tables.push_back(std::move(table));
  }
  return tables;
}

OddsConfig WithLowestReloads(OddsConfig odds) {
  LittleMaryOdds& lm = odds.little_mary;
  for (OddsRange* range : {&lm.big_bar_countdown, &lm.small_bar_countdown, &lm.train_countdown})
    range->hi = range->lo;
  return odds;
}

}  // namespace pa::odds
