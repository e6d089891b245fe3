/*
 * Classifies the result held in the machine's round record and totals what it pays, both working
 * from what the last draw left there.
 */
#include "odds/little_mary_run.h"

namespace pa::odds {
namespace {

using M = MaLiData01;

constexpr std::int32_t kBigBarLamp = 0;
constexpr std::int32_t kSmallBarLamp = 23;

}  // namespace

ResultKind KindOfDrawnResult() {
  // Tested first, so a train result is never classed by its stop lamp.
  if (M::Get().round.IsTrainLight) return kTrain;
  if (M::Get().round.R_LightNum == kBigBarLamp) return kBigBar;
  if (M::Get().round.R_LightNum == kSmallBarLamp) return kSmallBar;
  return kOrdinary;
}

std::int64_t WinOfDrawnResult(const LittleMaryStakes& stakes) {
  // Cleared so that the score read below belongs to this run alone.
  M::Get().round.R_WinScore = 0;
  GetWinScore(MaLiData01::Get().round, stakes);
  std::int64_t win = M::Get().round.R_WinScore;
  for (std::int32_t offset : M::Get().round.SendLight_N) {
    win += Get_SendWin(MaLiData01::Get().round, stakes,
                       M::SendLightTarget(M::Get().round.R_LightNum, offset));
  }
  return win;
}

}  // namespace pa::odds
