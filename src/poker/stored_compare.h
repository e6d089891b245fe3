#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "poker/compare_round.h"
#include "poker/poker_round_record.h"

namespace pa {

// The double-up a kept poker round's win is staked in, as the store keeps it beside the
// round: the compare game's round (level, deck, deal position, bet, win), the stake it plays
// on and the steps the history recalls. Once the game has handed its result back only the
// stake counts.
struct StoredCompare {
  CompareRound round;
  std::int64_t stake = 0;
  std::vector<DoubleUpStep> steps;

  bool operator==(const StoredCompare&) const = default;
};

nlohmann::ordered_json ToJson(const StoredCompare& stored);

struct StoredCompareOrError {
  std::optional<StoredCompare> stored;
  std::string error;
};
// Reads what ToJson writes: the round, a stake of at least 0, the steps.
StoredCompareOrError StoredCompareFromJson(const nlohmann::ordered_json& json);

// What keeps an open game from being taken up where it stood, for a poker win of poker_win;
// nothing when it can be: a game not started, a stake of 0 while it plays, a level or deal
// position the flow cannot stand at, a judged win the card does not pay.
std::optional<std::string> OpenCompareFault(const StoredCompare& stored, std::int64_t poker_win);

}  // namespace pa
