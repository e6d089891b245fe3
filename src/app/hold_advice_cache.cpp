/*
 * Answers from a process-wide list of finished advisors, or moves a single background build along.
 * Advise and Prepare both go through AdvisorOf, which collects a finished build and starts the
 * next. A paytable asked for while another is being built is not queued, so it has to be asked for
 * again.
 */
#include "app/hold_advice_cache.h"

#include <utility>
#include <vector>

#include "odds/hold_advisor_build.h"
#include "platform/task_runner.h"

namespace pa {
namespace {

// The advisors built in this process, by paytable; read and written on the main thread.
using KnownAdvisors =
    std::vector<std::pair<AdvicePaytable, std::shared_ptr<const odds::HoldAdvisor>>>;
// Nothing is removed from the list, and each advisor lives behind a shared pointer, so the raw
// pointers handed out stay valid as it grows.
KnownAdvisors& Known() {
  static KnownAdvisors known;
  return known;
}

const odds::HoldAdvisor* KnownAdvisor(const AdvicePaytable& paytable) {
  for (const auto& [key, advisor] : Known()) {
    if (key == paytable) return advisor.get();
  }
  return nullptr;
}

HoldAdvice AdviceOf(const odds::HoldValues& values) {
  HoldAdvice advice;
  advice.state = FiguresState::kReady;
  for (std::size_t i = 0; i < values.size(); ++i)
    advice.holds[i] = {values[i].hold, values[i].pay, values[i].draws};
  return advice;
}

}  // namespace

HoldAdviceCache::HoldAdviceCache(bool waits) : waits_(waits) {
  runner_ = MakeTaskRunner([this] { return RunNext(); });
  SetHoldAdviceSource(this);
}

HoldAdviceCache::~HoldAdviceCache() {
  SetHoldAdviceSource(nullptr);
  runner_.reset();
}

bool HoldAdviceCache::RunNext() { return build_ != nullptr && build_->Step(); }

const odds::HoldAdvisor* HoldAdviceCache::AdvisorOf(const AdvicePaytable& paytable) {
  if (const odds::HoldAdvisor* advisor = KnownAdvisor(paytable)) return advisor;
  if (runner_->Busy()) {
    runner_->RunSlice();
    if (runner_->Busy()) return nullptr;
  }
  // Idle: a finished build is kept, and the paytable's own started if it is not the one.
  if (build_ != nullptr && building_for_) {
    if (std::unique_ptr<odds::HoldAdvisor> built = build_->Take()) {
      Known().emplace_back(*building_for_, std::move(built));
    }
    build_.reset();
    // A finished build for another paytable is kept as well, and this one's build then starts
    // below.
    if (*building_for_ == paytable) return KnownAdvisor(paytable);
  }
  // The paytable and the build are both set before Wake, since the runner may step the build from
  // then on.
  building_for_ = paytable;
  build_ = std::make_unique<odds::HoldAdvisorBuild>(odds::PokerRule{paytable});
  runner_->Wake();
  if (!waits_) return nullptr;
  runner_->Drain();
  // The build has been drained, so this second call collects it and returns at the paytable check
  // above.
  return AdvisorOf(paytable);
}

void HoldAdviceCache::Prepare(const AdvicePaytable& paytable) {
  // A waiting cache skips this, because AdvisorOf would run the whole build here.
  if (!waits_) AdvisorOf(paytable);
}

HoldAdvice HoldAdviceCache::Advise(const AdvicePaytable& paytable, const AdviceCards& cards) {
  const odds::HoldAdvisor* advisor = AdvisorOf(paytable);
  if (advisor == nullptr) return {.state = FiguresState::kWorking};
  const std::optional<odds::HoldValues> values = advisor->ValuesOf(cards);
  return values ? AdviceOf(*values) : HoldAdvice{};
}

}  // namespace pa
