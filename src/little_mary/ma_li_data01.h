#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/record_fields.h"
#include "shell/balance_rule.h"

namespace pa {

// The stakes on symbols 1 to 8, in bet slots 0 to 7.
using MaLiBets = std::span<const std::int32_t, 8>;

// A countdown is reloaded with a uniform draw from lo to hi, both included. These are the
// ranges as written; the draw uses the odds table's.
struct CountdownReload {
  std::int32_t lo;
  std::int32_t hi;
};
inline constexpr CountdownReload kBar500Reload{40, 69};
inline constexpr CountdownReload kBar100Reload{35, 59};
inline constexpr CountdownReload kTrainLightReload{15, 44};

// The Little Mary machine's board, odds and the state of one round, shared by the
// controller, the light ring, the send lights and the rules for the whole game.
// What a result draw stopped on, as the statistics count it.
enum class MaLiResultKind { BigBar, SmallBar, Train, Ordinary };
inline constexpr int kMaLiResultKinds = 4;

struct MaLiData01 {
  static constexpr int kLampCount = 24;
  static constexpr int kTrainLength = 5;

  using TrainLamps = std::array<std::int32_t, kTrainLength>;

// The state of a run that the driver's dump shows, in the dump's order.
#define PA_MALI_DATA01_DUMPED_FIELDS(X)                                                    \
  X(std::int32_t, TotalWinScore, 0)                                                        \
  X(std::int32_t, R_WinScore, 0)                                                           \
  X(std::int32_t, R_LightNum, 0) /* stop lamp; a train's head */                           \
  /* Train lamps, head first; all 0 unless the result is a train (entry 4 is then set). */ \
  X(TrainLamps, R_LightNum5, TrainLamps{})                                                 \
  X(std::int32_t, R_Rate_a, 1)   /* index into Rate1 */                                    \
  X(std::int32_t, R_Rate_b, 1)   /* index into Rate2 */                                    \
  X(std::int32_t, R_OnceMore, 0) /* 2 after lamp 6, 1 after lamp 18 */                     \
  /* offsets of this result's send lights */                                               \
  X(std::vector<std::int32_t>, SendLight_N, std::vector<std::int32_t>{})                   \
  X(std::int32_t, Compare_Lv, 0)                                                           \
  X(std::int32_t, Compare_Num, 0)                                                          \
  X(std::int32_t, TrainLight_Cnt, 5) /* ordinary results left before a train */            \
  X(std::int32_t, Bar500_Cnt, 25)    /* draws left before the big bar is forced */         \
  X(std::int32_t, Bar100_Cnt, 15)    /* non-big-bar draws left before the small bar */

// The rest: the screen's working balance, the stake steps, the gamble's working values.
#define PA_MALI_DATA01_OTHER_FIELDS(X)                                                    \
  X(std::int32_t, MyCoins, kStartCredit) /* working copy of the balance on this screen */ \
  X(std::int32_t, OneBet, 1)                                                              \
  X(std::int32_t, OneBetMax, 99)                                                          \
  X(std::int32_t, R_Start_Ok, 0) /* 1 once the current run's result is drawn */           \
  X(bool, Start_Compare_sw, false)                                                        \
  X(bool, Light_Compare_sw, false)                                                        \
  X(std::int32_t, MyCompare_sw, 0)                                                        \
  X(std::int32_t, MyCompare, 0)                                                           \
  X(std::int32_t, R_Compare, 0)                                                           \
  X(std::int32_t, Run_Compare1, 0)                                                        \
  X(std::int32_t, Run_Compare2, 0)                                                        \
  X(bool, IsSoundOff, false)                                                              \
  X(bool, IsTrainLight, false)

  PA_MALI_DATA01_DUMPED_FIELDS(PA_DECLARE_RECORD_FIELD)
  PA_MALI_DATA01_OTHER_FIELDS(PA_DECLARE_RECORD_FIELD)

  // The current game's.
  static MaLiData01& Get() { return GameRecords().Get<MaLiData01>(); }

  // Calls visit(name, value) for each field the dump shows, in order.
  template <class Visit>
  void VisitDumpedFields(Visit visit) const {
    PA_MALI_DATA01_DUMPED_FIELDS(PA_VISIT_RECORD_FIELD)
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
  static constexpr std::int32_t kCompareMaxLv = 10;

  // The win of one lamp for the stakes; 0 for the once-more lamps and for a number that is no
  // lamp. Saturates instead of wrapping.
  static std::int32_t LampPayout(MaLiBets bet, std::int32_t lamp);
  // What one credit on a lamp's symbol pays there when the multipliers are the entries
  // rate_a of Rate1 and rate_b of Rate2; 0 for the once-more lamps and for no lamp.
  static std::int32_t LampMultiplier(std::int32_t lamp, std::int32_t rate_a, std::int32_t rate_b);
  // Whether stopping on the lamp sends lights round the ring.
  static bool SendsLights(std::int32_t lamp);
  // The lamp a send light pays, used once per send light by the controller.
  static std::int32_t Get_SendWin(MaLiBets bet, std::int32_t r_num);
  // The lamp `offset` places forward of `lamp`, round the ring.
  static std::int32_t SendLightTarget(std::int32_t lamp, std::int32_t offset);
  // A lamp of the wanted kind, searched forward from a random start; lamp 2 when none matches.
  static std::int32_t get_LightNum(std::int32_t type_a, std::int32_t type_b);

  // The stop lamp with its countdowns; a train fills R_LightNum5 and returns its head.
  static std::int32_t Get_OpenData();
  // Draws one run's result, send lights and multipliers; false when the balance cannot have
  // covered the stake (nothing is drawn then).
  static bool GetSoloGameResult(std::int32_t stake);
  // Adds the win of the stopped lamp, or of the five train lamps, to R_WinScore and notes a
  // once-more; returns R_OnceMore.
  static std::int32_t GetWinScore(MaLiBets bet);
  // The drawn result's kind: the big bar (lamp 0 alone), the small bar (lamp 23), a train,
  // or an ordinary lamp.
  static MaLiResultKind ResultKind();
  // The whole pay of the drawn run, once GetWinScore has run: the stopped lamp (or the
  // train) and every send light's lamp. Saturates instead of wrapping.
  static std::int32_t RoundWin(MaLiBets bet);

  // Draws the big/small outcome for a guess (1 big, 2 small) and settles TotalWinScore at once:
  // doubled on a right guess, 0 on a wrong one. The blinking that follows only shows it.
  static void GetSoloCompare(std::int32_t bigSmall);
  // The blink code for the outcome (IsWin >= 1: right guess): R_Compare 2 when the number's
  // side is the lamp lit at the choice, else 1; Run_Compare2 slow blinks follow.
  static void Proc_Compare(std::int32_t IsWin);
};

}  // namespace pa
