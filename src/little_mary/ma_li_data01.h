#pragma once

#include <array>
#include <cstdint>

#include "little_mary/ma_li_round.h"
#include "platform/record_fields.h"
#include "shell/balance_rule.h"

namespace pa {

// A countdown is reloaded with a uniform draw from lo to hi, both included. These are the
// ranges as written; the draw uses the odds table's.
struct CountdownReload {
  std::int32_t lo;
  std::int32_t hi;
};
inline constexpr CountdownReload kBar500Reload{40, 69};
inline constexpr CountdownReload kBar100Reload{35, 59};
inline constexpr CountdownReload kTrainLightReload{15, 44};

// The Little Mary machine's board and the working values of its screen, with the round on
// the table, shared by the controller, the light ring, the send lights and the rules for the
// whole game.
struct MaLiData01 {
  static constexpr int kLampCount = MaLiRound::kLampCount;
  static constexpr int kTrainLength = MaLiRound::kTrainLength;

// The screen's working balance, the stake steps, the sound switch.
#define PA_MALI_DATA01_FIELDS(X)                                                          \
  X(std::int32_t, MyCoins, kStartCredit) /* working copy of the balance on this screen */ \
  X(std::int32_t, OneBet, 1)                                                              \
  X(std::int32_t, OneBetMax, MaLiRound::kMostStake)                                       \
  X(bool, IsSoundOff, false)

  PA_MALI_DATA01_FIELDS(PA_DECLARE_RECORD_FIELD)
  MaLiRound round;  // the round on the table

  // The current game's.
  static MaLiData01& Get() { return GameRecords().Get<MaLiData01>(); }

  // Calls visit(name, value) for each field the dump shows, in order: the round's.
  template <class Visit>
  void VisitDumpedFields(Visit visit) const {
    round.VisitDumpedFields(visit);
  }

  // Per lamp, in the order the light runs: the symbol (1 to 8, 8 the bar) or once-more type
  // (9, 10); and the same for a big lamp or a once-more lamp, 0 for a small lamp.
  static constexpr std::array<std::int32_t, kLampCount> F_Type_A = {
      8, 1, 1, 3, 5, 5, 9, 1, 2, 2, 4, 7, 7, 1, 3, 3, 6, 6, 10, 1, 4, 2, 4, 8};
  static constexpr std::array<std::int32_t, kLampCount> F_Type_B = {
      8, 1, 0, 3, 5, 0, 9, 1, 0, 2, 4, 0, 7, 1, 0, 3, 6, 0, 10, 1, 0, 2, 4, 0};
  static constexpr std::array<std::int32_t, 3> Rate1 = {10, 15, 20};  // big 2, 3, 4
  static constexpr std::array<std::int32_t, 3> Rate2 = {20, 30, 40};  // big 5, 6, 7
  // Forward distances from the stop lamp to the lamps that send lights pay.
  static constexpr std::array<std::int32_t, 14> SendLightOffsets = {2, 7,  10, 1,  22, 3,  5,
                                                                    9, 20, 15, 19, 4,  13, 21};
  // Percent chance of a right big/small guess at each streak level Compare_Lv; the streak
  // stops at the last level.
  static constexpr std::array<std::int32_t, 11> CompareWinChance = {55, 40, 30, 45, 30, 40,
                                                                    30, 20, 30, 20, 10};
  static constexpr std::int32_t kCompareMaxLv = MaLiRound::kCompareMaxLv;

  // What one credit on a lamp's symbol pays there when the multipliers are the entries
  // rate_a of Rate1 and rate_b of Rate2; 0 for the once-more lamps and for no lamp.
  static std::int32_t LampMultiplier(std::int32_t lamp, std::int32_t rate_a, std::int32_t rate_b);
  // Whether stopping on the lamp sends lights round the ring.
  static bool SendsLights(std::int32_t lamp);
  // The lamp `offset` places forward of `lamp`, round the ring.
  static std::int32_t SendLightTarget(std::int32_t lamp, std::int32_t offset);
};

}  // namespace pa
