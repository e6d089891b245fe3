/*
 * Looks for faults in the game after each soak frame: negative credits, a balance that changes
 * between a machine and the lobby, and play that stands still. WatchNewScreen puts a LeaveWatch on
 * each new machine screen that has a balance label. When that screen is destroyed, the watch
 * writes the balance shown into the shared Leaving record, and CheckLedger compares it with the
 * lobby's after that frame. CheckStuck relies on the soak calling Pressed for its presses.
 */
#include "headless/soak_checks.h"

#include <string_view>

#include "app/screen_dump.h"
#include "headless/headless_app.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "shell/balance_rule.h"
#include "shell/leaving_settlement.h"
#include "shell/machine_shelf.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

// The label that shows the balance on the lobby; each machine names its own.
constexpr std::string_view kLobbyBalanceField = "Txt_MyCoin";

// A balance as a number: digits with an optional minus, "," between groups ignored.
std::optional<std::int64_t> BalanceNumber(const std::string& text) {
  // "1,234" becomes 1234. Text such as "12a" yields nothing, because stoll stops after two of its
  // three characters.
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  // The limit counts a minus sign too. A 19-digit number can still be too large for 64 bits; stoll
  // then throws, and the result is nothing.
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  std::size_t used = 0;
  try {
    const std::int64_t value = std::stoll(digits, &used);
    if (used == digits.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Searches depth first, an object's own components before its children, and returns the first
// match or null.
const Label* FindBalanceLabel(const GameObject& object, std::string_view field) {
  for (Component* component : object.Components()) {
    const auto* label = dynamic_cast<const Label*>(component);
    if (label != nullptr && label->Field() == field) return label;
  }
  for (const GameObject* child : object.Children()) {
    if (const Label* found = FindBalanceLabel(*child, field)) return found;
  }
  return nullptr;
}

// A screen counts as a machine when a component anywhere in its tree settles on leaving.
bool IsMachine(const GameObject& object) {
  for (Component* component : object.Components()) {
    if (dynamic_cast<SettlesOnLeaving*>(component) != nullptr) return true;
  }
  for (const GameObject* child : object.Children()) {
    if (IsMachine(*child)) return true;
  }
  return false;
}

// The balance the lobby shows now.
std::optional<std::int64_t> ShownLobbyBalance(const GameObject* screen) {
  const nlohmann::ordered_json labels = DumpLabels(screen);
  const auto it = labels.find(std::string(kLobbyBalanceField));
  if (it != labels.end() && it->is_string()) return BalanceNumber(it->get<std::string>());
  return std::nullopt;
}

// Sits on a machine's screen and reads the balance label as the screen is destroyed, after
// its last frame (the label is freed only after every destroy hook has run).
class LeaveWatch final : public Component {
 public:
  LeaveWatch(std::shared_ptr<SoakChecks::Leaving> leaving, std::string machine,
             const Label* balance)
      : leaving_(std::move(leaving)), machine_(std::move(machine)), balance_(balance) {}
  std::string_view TypeName() const override { return "SoakLeaveWatch"; }
  void OnDestroyed() override {
    // Overwrites the shared record, which CheckLedger empties again once it has read it.
    leaving_->machine = machine_;
    leaving_->shown = BalanceNumber(balance_->Text()).value_or(-1);
  }

 private:
  std::shared_ptr<SoakChecks::Leaving> leaving_;
  std::string machine_;
  const Label* balance_;
};

std::string ScreenName(const GameObject* screen) {
  const nlohmann::ordered_json name = DumpScreenName(screen);
  return name.is_string() ? name.get<std::string>() : "no screen";
}

bool AnyNegative(const nlohmann::ordered_json& value) {
  if (value.is_number()) return value.get<double>() < 0;
  for (const auto& item : value) {
    // Iterating a string or a boolean yields the value itself, so without this test the recursion
    // would never end.
    if ((item.is_structured() || item.is_number()) && AnyNegative(item)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> SoakChecks::AfterFrame(HeadlessApp& app) {
  const nlohmann::ordered_json credits = app.Dump("credits")["credits"];
  const std::int64_t stored = app.Store().GetInt(keys::kCredit);
  if (AnyNegative(credits) || stored < 0) {
    return "credits went negative: " + credits.dump() + ", stored " + std::to_string(stored);
  }
  // The ledger is settled before the new screen gets its watch, so the record read here comes from
  // a screen that has already gone.
  if (auto fault = CheckLedger(app)) return fault;
  WatchNewScreen(app);
  return CheckStuck(app);
}

std::optional<std::string> SoakChecks::CheckLedger(HeadlessApp& app) {
  if (!leaving_->shown) return std::nullopt;
  const std::int64_t shown = *leaving_->shown;
  // Cleared at once, so each departure is compared and counted a single time.
  leaving_->shown.reset();
  ++lobby_returns_;
  // The lobby refills a low balance; that is the one change leaving may make.
  const std::int64_t expected = shown < kLowestKeptCredit ? kStartCredit : shown;
  const std::optional<std::int64_t> opened = ShownLobbyBalance(app.GetScene().CurrentScreen());
  // An empty opened never equals a number, so a screen without a readable lobby balance is a fault
  // too.
  if (opened == expected) return std::nullopt;
  return leaving_->machine + " was left showing " + std::to_string(shown) + " but " +
         ScreenName(app.GetScene().CurrentScreen()) + " shows " +
         (opened ? std::to_string(*opened) : "no balance") + " (" + std::to_string(expected) +
         " expected)";
}

void SoakChecks::WatchNewScreen(HeadlessApp& app) {
  GameObject* screen = app.GetScene().CurrentScreen();
  if (screen == nullptr || screen->Id() == watched_screen_) return;
  // Remembered before the tests below, so a screen that is no machine, or has no balance label, is
  // examined once and not on every frame.
  watched_screen_ = screen->Id();
  const MachineDescriptor* machine = MachineShelf::OnScreen(app.GetScene(), screen);
  if (machine == nullptr || !IsMachine(*screen)) return;
  const Label* balance = FindBalanceLabel(*screen, machine->balance_label);
  if (balance == nullptr) return;
  screen->AddComponent<LeaveWatch>(leaving_, ScreenName(screen), balance);
}

std::optional<std::string> SoakChecks::CheckStuck(HeadlessApp& app) {
  const double now = app.Clock().Time();
  const GameObject* screen = app.GetScene().CurrentScreen();
  // One text stands for the whole state of play: the screen's id and all flows. Opening the same
  // kind of screen again gives a new id and so counts as a change.
  std::string flows = (screen != nullptr ? std::to_string(screen->Id()) : "none") + " " +
                      app.Dump("flows")["flows"].dump();
  if (flows != flows_) {
    flows_ = std::move(flows);
    flows_since_ = now;
    // Time and presses restart together, so both are measured from the same change.
    presses_since_change_ = 0;
    return std::nullopt;
  }
  // Both limits must be reached: 400 s with 49 presses is no fault, since a game nobody plays may
  // stand still.
  if (now - flows_since_ < kStuckSeconds || presses_since_change_ < kStuckPresses)
    return std::nullopt;
  return "stuck: screen and flows (" + flows_ + ") unchanged for " +
         std::to_string(static_cast<int>(now - flows_since_)) + " s while " +
         std::to_string(presses_since_change_) + " presses were made";
}

}  // namespace pa
