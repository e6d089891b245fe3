#pragma once

#include <cstdint>

namespace pa {

// One playing card. Card arrays hold the records themselves and a card that moves is copied
// whole, so the fields a deck build does not touch travel with the card.
struct CARDINFO {
  std::int32_t cSw = 0;     // 1 for every card of a built deck
  std::int32_t cSlt = 0;    // carried along, unused
  std::int32_t cPx = 0;     // carried along, unused
  std::int32_t cPy = 0;     // carried along, unused
  std::int32_t Num = 0;     // 1..52 = (cType - 1) * 13 + cValue; face sprite Num - 1
  std::int32_t cSee = 0;    // carried along, unused
  std::int32_t cType = 0;   // suit 1..4
  std::int32_t cValue = 0;  // rank 1..13: 1 Ace, 11 Jack, 12 Queen, 13 King
  float ccValue = 0.0f;     // point value: the rank, 10 for Jack, Queen and King

  bool operator==(const CARDINFO&) const = default;
};

static_assert(sizeof(float) == 4 && sizeof(CARDINFO) == 9 * 4, "nine 32-bit fields");

}  // namespace pa
