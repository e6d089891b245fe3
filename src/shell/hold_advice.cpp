/*
 * Finds and prices holds in a finished advice, and passes the screen's requests to the source
 * installed in the current game's records. With no source, preparing does nothing and asking gives
 * a default HoldAdvice, which is not Ready.
 */
#include "shell/hold_advice.h"

#include "platform/record_set.h"

namespace pa {
namespace {

constexpr int kValueDecimals = 4;

struct InstalledAdviceSource {
  HoldAdviceSource* source = nullptr;
};

HoldAdviceSource* InstalledHoldAdvice() {
  return GameRecords().Get<InstalledAdviceSource>().source;
}

}  // namespace

// Searches by hold because the array is ordered by worth, not by bits. An unlisted hold gets the
// best entry, so its cost comes out as 0.
const HoldOption& HoldAdvice::Of(int hold) const {
  for (const HoldOption& option : holds) {
    if (option.hold == hold) return option;
  }
  return holds[0];
}

// Subtracts the two averages over a common denominator: best 3/2 against 5/4 gives 12 - 10 = 2,
// over 8, so 0.25. Advice that is not ready also gives 0.
double HoldAdvice::CostOf(int hold) const {
  if (!Ready()) return 0;
  const HoldOption& chosen = Of(hold);
  // Exact in whole numbers first, so a hold worth the same as the best costs exactly 0.
  const auto best = static_cast<long double>(Best().pay) * chosen.draws;
  const auto mine = static_cast<long double>(chosen.pay) * Best().draws;
  if (best <= mine) return 0;
  return static_cast<double>((best - mine) / (static_cast<long double>(Best().draws) *
                                              static_cast<long double>(chosen.draws)));
}

void SetHoldAdviceSource(HoldAdviceSource* source) {
  GameRecords().Get<InstalledAdviceSource>().source = source;
}

void PrepareHoldAdvice(const AdvicePaytable& paytable) {
  if (InstalledHoldAdvice() != nullptr) InstalledHoldAdvice()->Prepare(paytable);
}

HoldAdvice AskHoldAdvice(const AdvicePaytable& paytable, const AdviceCards& cards) {
  return InstalledHoldAdvice() != nullptr ? InstalledHoldAdvice()->Advise(paytable, cards)
                                          : HoldAdvice{};
}

std::string AdviceValueText(double value) { return DecimalText(value, kValueDecimals); }

}  // namespace pa
