#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "shell/hold_advice.h"

namespace pa {

class TaskRunner;
namespace odds {
class HoldAdvisor;
class HoldAdvisorBuild;
}  // namespace odds

// The poker coach's tables, one per paytable in the process, each built once on the
// background runner in steps (without threads the steps run from the asks, one an ask, so
// the page keeps drawing). Asking before the table is there says it is being worked out; a
// cache that waits (the headless driver's, so that its dumps are the same every run) builds
// it at the first ask instead.
class HoldAdviceCache final : public HoldAdviceSource {
 public:
  // Installs itself as the screens' source.
  explicit HoldAdviceCache(bool waits);
  ~HoldAdviceCache() override;
  HoldAdviceCache(const HoldAdviceCache&) = delete;
  HoldAdviceCache& operator=(const HoldAdviceCache&) = delete;

  void Prepare(const AdvicePaytable& paytable) override;
  HoldAdvice Advise(const AdvicePaytable& paytable, const AdviceCards& cards) override;

 private:
  bool RunNext();
  // The paytable's advisor once built, else nothing (and the build moves on).
  const odds::HoldAdvisor* AdvisorOf(const AdvicePaytable& paytable);

  bool waits_;
  // What the runner's thread works on; read here only once the runner is idle.
  std::optional<AdvicePaytable> building_for_;
  std::unique_ptr<odds::HoldAdvisorBuild> build_;
  std::unique_ptr<TaskRunner> runner_;  // last: it stops before the build goes
};

}  // namespace pa
