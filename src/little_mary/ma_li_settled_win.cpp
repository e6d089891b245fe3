/*
 * Works out how much of an unfinished round counts as won, from the round's data and the flow
 * state it stands in. MaLiSettledWin picks the source: what is left to count in, the total win, or
 * the total plus the send lights still to pay. SentMaLiLights decides where those remaining lights
 * begin.
 */
#include "little_mary/ma_li_settled_win.h"

#include <algorithm>
#include <iterator>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "shell/credits.h"

namespace pa {
namespace {

// The states in which TotalWinScore is the win on show. kAddWinScore is not among them because
// MaLiSettledWin answers it earlier from Need_AddWinScore.
constexpr MaLiFlow kWinOnShowStates[] = {
    MaLiFlow::kSendMode, MaLiFlow::kSendMode01, MaLiFlow::kCompare,    MaLiFlow::kCompare1,
    MaLiFlow::kCompare2, MaLiFlow::kCompareOk,  MaLiFlow::kCompareOk1,
};

bool WinOnShow(MaLiFlow state) {
  return std::find(std::begin(kWinOnShowStates), std::end(kWinOnShowStates), state) !=
         std::end(kWinOnShowStates);
}

// The send lights of the round drawn but not yet sent pay on top of the lamps stopped.
std::int32_t SendLightsStillToPay(const MaLiRound& round, MaLiFlow flow) {
  std::int32_t pay = 0;
  // With three send lights and s_inx 1, kSendMode adds entries 1 and 2, but kSendMode01 adds only
  // entry 2, as entry 1 has arrived.
  for (std::size_t i = SentMaLiLights(round, flow); i < round.SendLight_N.size(); ++i) {
    const std::int32_t target = MaLiData01::SendLightTarget(round.R_LightNum, round.SendLight_N[i]);
    pay = AddCredits(pay, Get_SendWin(round, round.MyBetCoin, target));
  }
  return pay;
}

}  // namespace

std::size_t SentMaLiLights(const MaLiRound& round, MaLiFlow flow) {
  const auto sending = static_cast<std::size_t>(round.s_inx);
  return flow == MaLiFlow::kSendMode01 ? sending + 1 : sending;
}

std::int32_t MaLiSettledWin(const MaLiRound& round, MaLiFlow flow) {
  // Must come before the WinOnShow test, which would turn this state into 0.
  if (flow == MaLiFlow::kAddWinScore) return round.Need_AddWinScore;
  if (!WinOnShow(flow)) return 0;
  const bool sending = flow == MaLiFlow::kSendMode || flow == MaLiFlow::kSendMode01;
  // In the gamble states the total already holds the guess's outcome, so adding send lights there
  // would bring back a win that was lost.
  return sending ? AddCredits(round.TotalWinScore, SendLightsStillToPay(round, flow))
                 : round.TotalWinScore;
}

}  // namespace pa
