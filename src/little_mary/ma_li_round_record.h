#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "little_mary/ma_li_round.h"
#include "platform/record_set.h"
#include "shell/round_history.h"

namespace pa {

// One Little Mary round as the history page recalls it.

// A lamp of the ring (0..23) and what it paid for the round's stakes.
struct MaLiLampPay {
  std::int32_t lamp = 0;
  std::int32_t pay = 0;

  bool operator==(const MaLiLampPay&) const = default;
};

// One run of the light: the lamps it lit (the stop lamp, or a train's five) and the lamps
// its send lights paid.
struct MaLiRun {
  std::vector<MaLiLampPay> lit;
  std::vector<MaLiLampPay> sent;

  bool operator==(const MaLiRun&) const = default;
};

// One big/small guess: 1 big or 2 small, the number shown (0..9), whether it was right, and
// the win after it (0 once lost).
struct MaLiGambleStep {
  std::int32_t guess = 1;
  std::int32_t number = 0;
  bool won = false;
  std::int32_t win_after = 0;

  bool operator==(const MaLiGambleStep&) const = default;
};

struct MaLiRoundRecord {
  static constexpr std::size_t kMaxRuns = 16;
  static constexpr std::size_t kMaxLit = 5;
  static constexpr std::size_t kMaxSent = 24;
  static constexpr std::size_t kMaxGambleSteps = 32;

  std::array<std::int32_t, 8> stakes{};  // on symbols 1 to 8
  // The run the stakes paid for first, then each once-more run.
  std::vector<MaLiRun> runs;
  std::vector<MaLiGambleStep> gamble;
  std::int32_t taken = 0;  // what the player took away from the round

  bool operator==(const MaLiRoundRecord&) const = default;
};

nlohmann::json ToJson(const MaLiRoundRecord& round);
// Nothing when the value is no Little Mary round (a field missing, of another type, out of
// range, longer lists than a round keeps).
std::optional<MaLiRoundRecord> MaLiRoundRecordFromJson(const nlohmann::json& value);

// The history page's lines of a round in the text language.
std::vector<std::string> MaLiRoundLines(const MaLiRoundRecord& round);

// Where the machine keeps its last rounds (its descriptor's history).
extern const RoundHistory kMaLiHistory;

// The round on the machine as the history will recall it, one a game: begun when the stake
// is taken, a run added as each is drawn, a step as each guess is judged, kept when the round
// is over.
struct RecalledMaLiRound {
  MaLiRoundRecord round;
  static MaLiRoundRecord& Get() { return GameRecords().Get<RecalledMaLiRound>().round; }
};

// A drawn run as the history recalls it: the lamps it lit (the stop lamp, or the train's
// five) and its send lights' lamps, each with its pay at the round's stakes and multipliers.
MaLiRun DrawnRunRecord(const MaLiRound& round);

// The round with its lists cut to what a round keeps (a very long gamble keeps its first
// steps), so that it reads back.
MaLiRoundRecord KeptMaLiRoundRecord(const MaLiRoundRecord& round);

// Called once a round is over (the win taken or gambled away, or nothing won): keeps it as
// the newest of the machine's last rounds (as KeptMaLiRoundRecord cuts it), and saves.
void RecordMaLiRound(const MaLiRoundRecord& round);

}  // namespace pa
