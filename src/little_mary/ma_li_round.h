#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/record_fields.h"

namespace pa {

// The stakes on symbols 1 to 8, in bet slots 0 to 7.
using MaLiBets = std::span<const std::int32_t, 8>;

// One round of Little Mary as data: the stakes, the drawn result, the send lights, the win,
// the big/small gamble, and the countdowns the next draw depends on. The screens show it
// and the rules change it; it holds everything needed to take the round up again.
struct MaLiRound {
  static constexpr int kBetSlots = 8;
  static constexpr int kLampCount = 24;
  static constexpr int kTrainLength = 5;
  static constexpr std::int32_t kCompareMaxLv = 10;
  static constexpr std::int32_t kMostStake = 99;  // on one symbol

  using Stakes = std::array<std::int32_t, kBetSlots>;
  using TrainLamps = std::array<std::int32_t, kTrainLength>;

  Stakes MyBetCoin{};     // the stakes on symbols 1 to 8, in bet slots 0 to 7
  Stakes MyBetCoin_Bk{};  // the stakes a new round puts back on the board

// The fields the driver's dump shows, in the dump's order.
#define PA_MALI_ROUND_DUMPED_FIELDS(X)                                                     \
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

// The rest: the drawn result's progress, the send light being paid, the win being counted
// into the balance, the gamble's working values.
#define PA_MALI_ROUND_OTHER_FIELDS(X)                                            \
  X(std::int32_t, R_Start_Ok, 0) /* 1 once the current run's result is drawn */  \
  X(bool, IsTrainLight, false)                                                   \
  X(std::int32_t, s_inx, 0)            /* the entry of SendLight_N being sent */ \
  X(std::int32_t, Need_AddWinScore, 0) /* of the taken win, still to count in */ \
  X(std::int32_t, WinToPointCount1, 0) /* frames the counting in has run */      \
  X(bool, Start_Compare_sw, false)                                               \
  X(bool, Light_Compare_sw, false)                                               \
  X(std::int32_t, MyCompare_sw, 0)                                               \
  X(std::int32_t, MyCompare, 0)                                                  \
  X(std::int32_t, R_Compare, 0)                                                  \
  X(std::int32_t, Run_Compare1, 0)                                               \
  X(std::int32_t, Run_Compare2, 0)

  PA_MALI_ROUND_DUMPED_FIELDS(PA_DECLARE_RECORD_FIELD)
  PA_MALI_ROUND_OTHER_FIELDS(PA_DECLARE_RECORD_FIELD)

  // Calls visit(name, value) for each field the dump shows, in order.
  template <class Visit>
  void VisitDumpedFields(Visit visit) const {
    PA_MALI_ROUND_DUMPED_FIELDS(PA_VISIT_RECORD_FIELD)
  }

  bool operator==(const MaLiRound&) const = default;
};

// The round as a JSON object of its fields by name.
nlohmann::ordered_json ToJson(const MaLiRound& round);

// A round read back from JSON, or why it could not be.
struct MaLiRoundRead {
  std::optional<MaLiRound> round;
  std::string error;  // empty when round is set
};
// Checks every field: present, of its type, inside its range; never throws.
MaLiRoundRead MaLiRoundFromJson(const nlohmann::ordered_json& json);

}  // namespace pa
