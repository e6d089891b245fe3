#pragma once

#include <optional>
#include <string>

#include "poker/pay_table.h"
#include "poker/pk5_flow.h"
#include "poker/poker_round.h"
#include "poker/stored_compare.h"

namespace pa {

// A poker round cut off where its outcome was fixed, as the settings store keeps it until the
// round is settled: the round and the play flow it stood in. Three places fix an outcome: the
// deal (the deck's order and the stake), the draw (the holds) and the judged win. A judged
// win staked in the double-up keeps the double-up beside it: open while the flow waits on
// the win, handed back once the flow is kCompareOk.
struct StoredPokerRound {
  PokerRound round;
  Pk5Flow flow = Pk5Flow::kSendCard;
  std::optional<StoredCompare> compare;
};

// The credits the balance stored with the round holds beyond the player's own: the judged
// win, or what the double-up would settle to (the stake once handed back).
std::int64_t KeptWin(const StoredPokerRound& stored);

// The text the store keeps.
std::string StoredPokerRoundText(const StoredPokerRound& stored);

// The round the text describes, or what is wrong with it: not JSON, a round that fails its
// checks, a flow the round cannot be taken up in, a judged win the paytable does not pay, or
// a double-up that fails its checks (OpenCompareFault while open).
struct StoredPokerRoundOrError {
  std::optional<StoredPokerRound> stored;
  std::string error;
};
StoredPokerRoundOrError ReadStoredPokerRound(const std::string& text, const PayTable& rates);

}  // namespace pa
