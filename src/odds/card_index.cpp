/*
 * Builds the machine's deck once, on the first call, and files its records by card index; card
 * must be in 0..51.
 */
#include "odds/card_index.h"

#include "poker/pk5_data.h"

namespace pa::odds {

const CARDINFO& CardRecord(int card) {
  static const std::array<CARDINFO, kDeckCards> records = [] {
    std::array<CARDINFO, kDeckCards> deck;
    PK5_Data::InitCard(deck);
    std::array<CARDINFO, kDeckCards> by_index;
    for (const CARDINFO& record : deck)
      by_index[static_cast<std::size_t>(CardIndex(record))] = record;
    return by_index;
  }();
  return records[static_cast<std::size_t>(card)];
}

}  // namespace pa::odds
