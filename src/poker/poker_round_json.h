#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "poker/poker_round.h"

namespace pa {

// The face numbers of cards, in order.
template <std::size_t N>
nlohmann::ordered_json FaceNums(const std::array<Card, N>& cards) {
  nlohmann::ordered_json nums = nlohmann::ordered_json::array();
  for (const Card card : cards) nums.push_back(FaceNum(card));
  return nums;
}

// A poker round as a JSON object: one key per field, under the field's name; cards as their
// face numbers (1..52, 0 for an empty place).
nlohmann::ordered_json ToJson(const PokerRound& round);

// The round a document describes, or the first thing wrong with it (a missing key, a value
// of the wrong type or out of range, a card that is not a card, a deck card given twice, a
// hand count that the hands in play contradict); round is then a fresh round.
struct PokerRoundOrError {
  PokerRound round;
  std::optional<std::string> error;
};
PokerRoundOrError PokerRoundFromJson(const nlohmann::ordered_json& doc);

}  // namespace pa
