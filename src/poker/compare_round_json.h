#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "poker/compare_round.h"

namespace pa {

// A compare round as a JSON object under its fields' names: the flow by its state name and
// the deck as the Num of each card in deal order.
nlohmann::ordered_json ToJson(const CompareRound& round);

// The round a document holds, or, when it holds none, what is wrong with it.
struct CompareRoundRead {
  std::optional<CompareRound> round;
  std::string error;
};

// Reads what ToJson writes, checking every field: its type, its range, a deck of 52
// different cards, a level no further than the one past the last.
CompareRoundRead CompareRoundFromJson(const nlohmann::ordered_json& json);

}  // namespace pa
