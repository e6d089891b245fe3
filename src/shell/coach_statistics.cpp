/*
 * Keeps two sets of coach figures in the settings store, one for the visit and one overall.
 * RecordCoachDecision turns a cost into whole ten-thousandths and adds the same amounts to both
 * sets. Each addition reads the stored figures, adds with saturation and writes them back, so no
 * copy lives in memory between calls.
 */
#include "shell/coach_statistics.h"

#include <algorithm>
#include <cmath>

#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/credits.h"
#include "shell/odds_figures.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

constexpr double kGivenUpUnit = 1e-4;  // of a unit bet
constexpr int kPer100Decimals = 2;

struct FigureKeys {
  const char* decisions;
  const char* not_best;
  const char* hands;
  const char* given_up;
};
// Filled by position: the keys must stay in the order of the fields of FigureKeys.
constexpr FigureKeys kVisitKeys = {keys::kStatsCoachVisitDecisions, keys::kStatsCoachVisitNotBest,
                                   keys::kStatsCoachVisitHands, keys::kStatsCoachVisitGivenUp};
constexpr FigureKeys kOverallKeys = {keys::kStatsCoachDecisions, keys::kStatsCoachNotBest,
                                     keys::kStatsCoachHands, keys::kStatsCoachGivenUp};

std::int32_t Read(const char* key) { return std::max(GameStore().GetInt(key), 0); }

CoachFigures Load(const FigureKeys& keys) {
  return {Read(keys.decisions), Read(keys.not_best), Read(keys.hands), Read(keys.given_up)};
}

// Only sets the values; callers save once after their last set is written.
void Store(const FigureKeys& keys, const CoachFigures& figures) {
  SettingsStore& store = GameStore();
  store.SetInt(keys.decisions, figures.decisions);
  store.SetInt(keys.not_best, figures.not_best);
  store.SetInt(keys.hands, figures.hands);
  store.SetInt(keys.given_up, figures.given_up);
}

void Add(const FigureKeys& keys, bool best, int hands, std::int64_t given_up) {
  CoachFigures figures = Load(keys);
  figures.decisions = AddCredits(figures.decisions, 1);
  figures.hands = AddCredits(figures.hands, hands);
  if (!best) figures.not_best = AddCredits(figures.not_best, 1);
  figures.given_up = AddCredits(figures.given_up, given_up);
  Store(keys, figures);
}

}  // namespace

std::string CoachFigures::GivenUpPer100Text() const {
  if (hands <= 0) return "-";
  // 25000 given up over 200 hands is 100 * 25000 * 0.0001 / 200 = 1.25. Starting with 100.0 keeps
  // the whole product in floating point, clear of 32-bit overflow.
  return DecimalText(100.0 * given_up * kGivenUpUnit / hands, kPer100Decimals);
}

CoachStatistics LoadCoachStatistics() { return {Load(kVisitKeys), Load(kOverallKeys)}; }

void StartCoachVisit() {
  Store(kVisitKeys, {});
  GameStore().Save();
}

void RecordCoachDecision(double cost, int hands) {
  const bool best = cost <= 0;
  // Rounded after multiplying by the hands, so small costs are not lost: 0.00004 over 10 hands
  // gives 4, while rounding per hand would give 0.
  const std::int64_t given_up = best ? 0 : std::llround(cost * hands / kGivenUpUnit);
  Add(kVisitKeys, best, hands, given_up);
  Add(kOverallKeys, best, hands, given_up);
  GameStore().Save();
}

void ResetCoachStatistics() {
  Store(kVisitKeys, {});
  Store(kOverallKeys, {});
  GameStore().Save();
}

}  // namespace pa
