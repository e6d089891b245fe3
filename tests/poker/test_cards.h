#pragma once

#include <array>
#include <span>

#include "poker/pk5_data.h"

namespace pa::test {

// A card as a built deck holds it.
inline CARDINFO CardRecord(int rank, int suit) {
  CARDINFO card;
  card.cSw = 1;
  card.Num = (suit - 1) * 13 + rank;
  card.cType = suit;
  card.cValue = rank;
  card.ccValue = static_cast<float>(rank < 10 ? rank : 10);
  return card;
}

// The reference classifier: the single tests in their order, first that holds.
inline int TypeBySingleTests(int p1p2, std::span<const CARDINFO> pa) {
  using Test = bool (*)(int, std::span<const CARDINFO>);
  constexpr std::array<Test, 9> kFromTop = {
      PK5_Data::FindPa9, PK5_Data::FindPa8, PK5_Data::FindPa7, PK5_Data::FindPa6, PK5_Data::FindPa5,
      PK5_Data::FindPa4, PK5_Data::FindPa3, PK5_Data::FindPa2, PK5_Data::FindPa1};
  for (std::size_t i = 0; i < kFromTop.size(); ++i) {
    if (kFromTop[i](p1p2, pa)) return static_cast<int>(9 - i);
  }
  return 0;
}

}  // namespace pa::test
