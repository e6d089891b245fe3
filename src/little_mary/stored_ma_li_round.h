#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_round.h"
#include "little_mary/ma_li_round_record.h"

namespace pa {

// A Little Mary round cut off after its stake was taken, as the settings store keeps it until
// the round is settled: the round, the play flow it stood in, the round as the history will
// recall it, and the figure the WIN box showed. It is kept again wherever an outcome is fixed:
// a run drawn, the lamps stopped on a win, a send light paid, a once-more run due, a guess
// judged, the win taken.
struct StoredMaLiRound {
  MaLiRound round;
  MaLiFlow flow = MaLiFlow::kRunLight;
  MaLiRoundRecord record;
  std::int32_t shown = 0;  // the WIN box
};

// The version of the kept text this game writes; a text of another is not taken up.
inline constexpr int kStoredMaLiRoundVersion = 1;

// The text the store keeps.
std::string StoredMaLiRoundText(const StoredMaLiRound& stored);

// The round the text describes, or what is wrong with it: not JSON, another version, a round
// or history record that fails its checks, a flow that fixes no outcome, a result or a win
// the lamps do not pay.
struct StoredMaLiRoundOrError {
  std::optional<StoredMaLiRound> stored;
  std::string error;
};
StoredMaLiRoundOrError ReadStoredMaLiRound(const std::string& text);

}  // namespace pa
