/*
 * Runs through each five-card hand of one deck and tallies it by FindPaType's result, which must
 * be 0..9 to index counts.
 */
#include "poker/all_hands.h"

#include "poker/pk5_data.h"

namespace pa {

std::array<std::int64_t, 10> CountAllHandTypes() {
  std::array<Card, 52> deck;
  PK5_Data::InitCard(deck);
  std::array<std::int64_t, 10> counts{};
  ForEachFiveCardHand(deck, [&](const std::array<Card, 5>& hand) {
    ++counts[static_cast<std::size_t>(PK5_Data::FindPaType(0, hand))];
  });
  return counts;
}

}  // namespace pa
