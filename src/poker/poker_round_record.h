#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_set.h"
#include "poker/pay_table.h"
#include "poker/poker_round.h"
#include "shell/round_history.h"

namespace pa {

// One poker round as the history page recalls it. Cards are card numbers Num (1..52).
struct PokerHandRecord {
  std::array<std::int32_t, 5> cards{};  // the hand after the draw
  std::int32_t type = 0;                // its hand type, 0 Lose .. 9
  std::int32_t pay = 0;                 // what the paytable paid it

  bool operator==(const PokerHandRecord&) const = default;
};

// One level of the double-up: the card revealed, the bet type guessed on it (c_type 1..8),
// whether it won, and the stake after it (0 once lost).
struct DoubleUpStep {
  std::int32_t level = 1;
  std::int32_t card = 1;
  std::int32_t guess = 1;
  bool won = false;
  std::int32_t stake_after = 0;

  bool operator==(const DoubleUpStep&) const = default;
};

struct PokerRoundRecord {
  static constexpr std::size_t kMaxHands = 5;
  static constexpr std::size_t kMaxDoubleUpSteps = 5;

  std::int32_t bet = 0;                 // per hand
  std::array<std::int32_t, 5> dealt{};  // the big hand's five cards as dealt
  std::array<bool, 5> held{};
  std::vector<PokerHandRecord> hands;   // one to five, the big hand first
  std::vector<DoubleUpStep> double_up;  // in the order played
  std::int32_t taken = 0;               // what the player took away from the round

  bool operator==(const PokerRoundRecord&) const = default;
};

nlohmann::json ToJson(const DoubleUpStep& step);
// Nothing when the value is no double-up step (a field missing, of another type, out of range).
std::optional<DoubleUpStep> DoubleUpStepFromJson(const nlohmann::json& value);

nlohmann::json ToJson(const PokerRoundRecord& round);
// Nothing when the value is no poker round (a field missing, of another type, out of range,
// more hands or steps than a round has).
std::optional<PokerRoundRecord> PokerRoundRecordFromJson(const nlohmann::json& value);

// The history page's lines of a round in the text language.
std::vector<std::string> PokerRoundLines(const PokerRoundRecord& round);

// Where the machine keeps its last rounds (its descriptor's history).
extern const RoundHistory kPokerHistory;

// The round on the table as the history will recall it, one a game: the poker screen begins
// it when the draw is judged, the double-up adds its steps, and it is kept when the round is
// over.
struct RecalledPokerRound {
  PokerRoundRecord round;
  static PokerRoundRecord& Get() { return GameRecords().Get<RecalledPokerRound>().round; }
};

// A judged draw as the history recalls it: the bet, the big hand as dealt and its holds,
// each hand in play with its final cards, type and pay; no double-up yet, nothing taken.
PokerRoundRecord DrawnRoundRecord(const PokerRound& round, const PayTable& rates);

// Called once a round is over (the win taken, or the double-up left or lost): keeps it as
// the newest of the machine's last rounds, and saves.
void RecordPokerRound(const PokerRoundRecord& round);

}  // namespace pa
