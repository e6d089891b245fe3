/*
 * Implements a guessing game as one more machine for the shell: a static descriptor hands over its
 * keys, statistics, history, dump sections and screen builder. The builder makes the screen's
 * root, puts a CoinFlip component on it and binds the buttons to that component's methods. A guess
 * settles a whole round within one call, on the balance shared through GsData. Leaving takes two
 * steps: the button sets a flag, and OnFrame then stores the balance, opens the lobby and destroys
 * the screen.
 */
#include "coin_flip/coin_flip_machine.h"

#include <array>
#include <string>

#include "app/built_in_machines.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_factory.h"
#include "shell/balance_rule.h"
#include "shell/credits.h"
#include "shell/gs_data.h"
#include "shell/play_statistics.h"
#include "shell/record_json.h"
#include "shell/round_history.h"

namespace pa::coin_flip {
namespace {

using Json = nlohmann::ordered_json;

constexpr StatisticsKeys kStatistics = {"Stats_Coin_Rounds", "Stats_Coin_Staked",
                                        "Stats_Coin_Won",    "Stats_Coin_BiggestWin",
                                        "Stats_Coin_Kinds",  2};
// Indexed by side. The draw, the guess, the kind counts, the kept record and the rows beside the
// game share this order, so the entries can't be swapped alone.
constexpr std::array<BilingualText, 2> kSides = {{{"正面", "Heads"}, {"反面", "Tails"}}};
constexpr BilingualText kGuessed{"猜", "Guess"};
constexpr BilingualText kCame{"開", "came"};

// A flip's record: the side guessed and the side that came, 0 heads or 1 tails.
std::optional<std::vector<std::string>> FlipLines(const nlohmann::json& detail) {
  // The bounds 0 and 1 matter because both values index kSides below; without either one the
  // record gives no lines. In English, guess 1 and side 0 read "Guess Tails · came Heads".
  const auto guess = IntField(detail, "guess", 0, 1);
  const auto side = IntField(detail, "side", 0, 1);
  if (!guess || !side) return std::nullopt;
  return std::vector<std::string>{
      kGuessed.Get() + " " + kSides[static_cast<std::size_t>(*guess)].Get() + " · " + kCame.Get() +
      " " + kSides[static_cast<std::size_t>(*side)].Get()};
}
const RoundHistory kHistory = {"History_Coin", FlipLines};

// These lines only describe the keys. The bindings are in Machine(), so a change to one needs the
// other.
constexpr std::array<help_text::KeyLine, 2> kKeyLines = {{
    {{"空白鍵 / Enter", "Space / Enter"}, {"猜正面", "guess heads"}},
    {{"T", "T"}, {"猜反面", "guess tails"}},
}};

constexpr Vec2 kDesign{480, 854};
// With centres at x -110 and 110, a width of 200 leaves a gap of 20 between the two columns.
constexpr Vec2 kButtonSize{200, 60};

// Null both when no screen is open and when the open one has no CoinFlip, so the dump functions
// need a single check.
CoinFlip* OpenCoinFlip(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  return screen != nullptr ? screen->GetComponent<CoinFlip>() : nullptr;
}

Json DumpFlow(Scene& scene) {
  const CoinFlip* flip = OpenCoinFlip(scene);
  if (flip == nullptr) return Json(Json::value_t::discarded);
  return "Flip" + std::to_string(flip->Flips);
}

Json DumpCoinFlip(Scene& scene) {
  const CoinFlip* flip = OpenCoinFlip(scene);
  if (flip == nullptr) return Json(Json::value_t::discarded);
  return {{"Flips", flip->Flips}, {"LastSide", flip->LastSide}};
}

GameObject* BuildCoinFlip(Scene& scene) {
  GameObject* root =
      MakeObject(scene, nullptr, "CoinFlip", {{kDesign.x / 2, kDesign.y / 2}, kDesign});
  // OnCreated writes the balance into Txt_CoinCredit without a null check, so the labels below
  // must be set before it runs.
  auto* flip = root->AddComponent<CoinFlip>();
  flip->Txt_CoinCredit = MakeLabel(scene, root, "Txt_CoinCredit", {{0, 300}, {300, 50}}, "", 36);
  flip->Txt_CoinCredit->SetField("Txt_CoinCredit");
  flip->Txt_CoinResult = MakeLabel(scene, root, "Txt_CoinResult", {{0, 200}, {300, 50}}, "", 30);
  flip->Txt_CoinResult->SetField("Txt_CoinResult");
  using Press = void (CoinFlip::*)();
  const struct {
    const char* handler;
    Press press;
    Vec2 at;
    BilingualText caption;
  } kButtons[] = {
      {"BTN_Heads", &CoinFlip::BTN_Heads, {-110, 0}, kSides[0]},
      {"BTN_Tails", &CoinFlip::BTN_Tails, {110, 0}, kSides[1]},
      {"BTN_CoinSound", &CoinFlip::BTN_CoinSound, {-110, -200}, {"聲音", "Sound"}},
      {"BTN_CoinLeave", &CoinFlip::BTN_CoinLeave, {110, -200}, {"離開", "Leave"}},
  };
  const Sprite plate = scene.GetResources().sprites.Load(kLobbyButtonSheet, kMachinePlateSprite);
  for (const auto& entry : kButtons) {
    // The method pointer is copied into the closure because kButtons ends with this function. The
    // descriptor's keys name the same handler strings.
    MakeButton(scene, root, entry.handler, {entry.at, kButtonSize}, plate, entry.caption.Get(), 24)
        ->Bind(entry.handler, [flip, press = entry.press] { (flip->*press)(); });
  }
  return root;
}

void RegisterCoinFlipResources(Resources& resources) {
  resources.templates.AddScreen(std::string(CoinFlip::kTemplatePath), BuildCoinFlip);
}

}  // namespace

// Built on the first call and kept for the rest of the program, so pointers to it in a Machines
// list stay valid.
const MachineDescriptor& Machine() {
  static const MachineDescriptor machine = {
      .name = "CoinFlip",
      .title = {"擲硬幣", "Coin Flip"},
      .lobby_button = {.handler = "BTN_PlayCoinFlip"},
      .screen_path = [] { return CoinFlip::kTemplatePath; },
      .controller = "CoinFlip",
      .keys =
          {
              {"space", {"BTN_Heads"}},
              {"enter", {"BTN_Heads"}},
              {"t", {"BTN_Tails"}},
              {"escape", {"BTN_CoinLeave"}},
              {"m", {"BTN_CoinSound"}},
          },
      .help_keys = kKeyLines,
      .statistics = &kStatistics,
      .statistics_prefix = "Coin",
      .kind_names =
          [] {
            // Names are read when asked for, in the order RecordKind counts them.
            return std::vector<std::string>{kSides[0].Get(), kSides[1].Get()};
          },
      .history = &kHistory,
      .register_resources = RegisterCoinFlipResources,
      .dump_sections = {{"flows.CoinFlip", DumpFlow}, {"coin_flip", DumpCoinFlip}},
      .balance_label = "Txt_CoinCredit",
      .way_out = "BTN_CoinLeave",
  };
  return machine;
}

Machines WithCoinFlip() {
  Machines machines = BuiltInMachines();
  machines.push_back(&Machine());
  return machines;
}

void CoinFlip::Flip(int guess) {
  // A guess pressed after the leave button, before OnFrame has run, starts no round.
  if (leaving_) return;
  // A balance of exactly 10 still plays. Below that, nothing is staked, counted or kept.
  if (GsData::Get().MyCoins < kStake) {
    Txt_CoinResult->SetText("-");
    return;
  }
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, -kStake);
  RecordStake(kStatistics, kStake);
  // Must be 0 or 1, as it indexes kSides and is compared with the guess.
  LastSide = GameRandom().Range(0, 2);
  ++Flips;
  RecordKind(kStatistics, static_cast<std::size_t>(LastSide));
  const bool right = LastSide == guess;
  if (right) {
    // The pay includes the stake: from 1000, the stake leaves 990, and a right guess makes it
    // 1010.
    GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, kPay);
    RecordWin(kStatistics, kPay);
  }
  // FlipLines reads these two field names back, so they must match there.
  KeepRound(kHistory, {kStake, right ? kPay : 0, {{"guess", guess}, {"side", LastSide}}});
  StoreBalance();
  Txt_CoinResult->SetText(kSides[static_cast<std::size_t>(LastSide)].Get());
  ShowBalance();
}

void CoinFlip::BTN_CoinSound() { GetScene().Audio().SetPaused(!GetScene().Audio().Paused()); }

void CoinFlip::BTN_CoinLeave() { leaving_ = true; }

// The flag is never cleared, as the component goes with its screen.
void CoinFlip::OnFrame() {
  if (!leaving_) return;
  SettleShownWin();
  GetScene().Instantiate(kLobbyScreenPath);
  GetScene().Destroy(&Object());
}

// Every flip is counted in at once: there is never a win waiting.
void CoinFlip::SettleShownWin() { StoreBalance(); }
void CoinFlip::StoreSettledBalance() { StoreBalance(); }

SideContent CoinFlip::BesideGame() const {
  SideContent side{std::string(Machine().title.Get()), {}};
  for (const BilingualText& face : kSides) {
    side.rows.push_back({{face.Get(), std::to_string(kStake), std::to_string(kPay)}});
  }
  // LastSide is -1 until the first flip, when no row is lit.
  if (LastSide >= 0) side.rows[static_cast<std::size_t>(LastSide)].lit = true;
  return side;
}

void CoinFlip::ShowBalance() { Txt_CoinCredit->SetText(std::to_string(GsData::Get().MyCoins)); }

}  // namespace pa::coin_flip
