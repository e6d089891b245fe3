#include "odds/little_mary_run.h"

namespace pa::odds {
namespace {

using M = MaLiData01;

constexpr std::int32_t kBigBarLamp = 0;
constexpr std::int32_t kSmallBarLamp = 23;

}  // namespace

ResultKind KindOfDrawnResult() {
  if (M::Get().IsTrainLight) return kTrain;
  if (M::Get().R_LightNum == kBigBarLamp) return kBigBar;
  if (M::Get().R_LightNum == kSmallBarLamp) return kSmallBar;
  return kOrdinary;
}

std::int64_t WinOfDrawnResult(const LittleMaryStakes& stakes) {
  M::Get().R_WinScore = 0;
  M::GetWinScore(stakes);
  std::int64_t win = M::Get().R_WinScore;
  for (std::int32_t offset : M::Get().SendLight_N) {
    win += M::Get_SendWin(stakes, M::SendLightTarget(M::Get().R_LightNum, offset));
  }
  return win;
}

}  // namespace pa::odds
