// The compare round is the whole of the compare game's state: at every frame of seeded
// sessions it survives a trip through JSON unchanged, the cards on the screen are the ones
// the round says, and a session whose round is replaced by its decoded copy before each
// frame ends exactly as the session left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/soak_actions.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "poker/compare_dump.h"
#include "poker/compare_round_checks.h"
#include "poker/compare_round_json.h"
#include "poker/cs_compare_ui.h"
#include "poker/play_5pk.h"
#include "support/test_paths.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

// The compare game's states and the highest level a session showed.
struct Seen {
  std::bitset<std::size(FlowNames<CompareFlow>::kRows)> states;
  std::int32_t highest_level = 0;
};

// Runs before the screens each frame, so it sees the round as the last frame and the
// commands since left it.
class RoundTripCheck final : public Component {
 public:
  RoundTripCheck(bool replace, Seen& seen) : replace_(replace), seen_(seen) {}
  std::string_view TypeName() const override { return "RoundTripCheck"; }

  void OnFrame() override {
    CompareRound& live = Cs_ComPareUI::Shared();
    const CompareRoundRead read = CompareRoundFromJson(Json::parse(ToJson(live).dump()));
    ASSERT_TRUE(read.round) << read.error;
    ASSERT_TRUE(*read.round == live) << ToJson(live).dump();
    if (FindCompareGame(GetScene()) != nullptr) {
      seen_.states.set(static_cast<std::size_t>(live.Play_PA));
      seen_.highest_level = std::max(seen_.highest_level, live.Lv);
      testing::ExpectShownCards(GetScene(), live);
    }
    if (replace_) live = *read.round;
  }

 private:
  bool replace_;
  Seen& seen_;
};

struct Session {
  const char* name;
  const char* script;  // empty: a seeded random session on the poker screen
  std::uint64_t seed;
  const char* language;
  std::size_t states_seen;  // at least, of the compare game's while it was open
  std::int32_t levels_seen;
};

constexpr const char* kOpenPoker = "open 5PK/Prefabs/Play_5PK_En";
constexpr int kRandomPresses = 1500;
constexpr int kMostFramesBetween = 20;
// The player stakes every win in the compare game, half of the time presses on with the
// round when it can, and leaves the compare game only now and then while it goes on.
const std::string kDoubleUp = "Fun_Btn_Compare";
const std::string kPressOn[] = {"Fun_Btn_DEAL", "Fun_Btn_CHANGE_DEAL", "BTN_DoCompare",
                                "BTN_Score"};
const std::string kLeaveCompare[] = {"Fun_BTN_Close", "BTN_TakeStake"};
constexpr int kLeaveOneIn = 10;

bool Listed(std::span<const std::string> list, const std::string& handler) {
  return std::find(list.begin(), list.end(), handler) != list.end();
}
// Presses that leave the round or open a page over it.
constexpr std::string_view kAsideFromTheRound[] = {"Fun_Btn_GameExit", "Fun_Btn_SoundOff",
                                                   "Get_FreeChip_TipEx", "MyBTN_Help"};

std::vector<std::string> RoundButtons(const Scene& scene) {
  std::vector<std::string> buttons = FindPressableButtons(scene).press;
  std::erase_if(buttons, [](const std::string& handler) {
    return std::find(std::begin(kAsideFromTheRound), std::end(kAsideFromTheRound), handler) !=
           std::end(kAsideFromTheRound);
  });
  return buttons;
}

// The handler to press, or "" for none.
std::string Choose(std::vector<std::string> pressable, std::mt19937_64& choices) {
  if (Listed(pressable, kDoubleUp)) return kDoubleUp;
  if (choices() % 2 == 0) {
    for (const std::string& handler : kPressOn) {
      if (Listed(pressable, handler)) return handler;
    }
  }
  if (choices() % kLeaveOneIn != 0) {
    std::erase_if(pressable,
                  [](const std::string& handler) { return Listed(kLeaveCompare, handler); });
  }
  return pressable.empty() ? "" : pressable[choices() % pressable.size()];
}

// Presses what a player of the round could press now, at random, with a few frames between,
// and stakes every win; back on the poker screen should the round leave it.
void PlayAtRandom(HeadlessApp& app, std::uint64_t seed) {
  std::ostringstream out;
  ScriptContext context{app, out};
  std::mt19937_64 choices(seed);
  ASSERT_EQ(RunScriptLine(context, kOpenPoker), std::nullopt);
  for (int i = 0; i < kRandomPresses; ++i) {
    const GameObject* screen = app.GetScene().CurrentScreen();
    if (screen == nullptr || screen->GetComponent<Play5PK>() == nullptr) {
      ASSERT_EQ(RunScriptLine(context, kOpenPoker), std::nullopt);
    }
    const std::string handler = Choose(RoundButtons(app.GetScene()), choices);
    if (!handler.empty()) {
      ASSERT_EQ(RunScriptLine(context, "press " + handler), std::nullopt) << handler;
    }
    const auto frames = 1 + choices() % kMostFramesBetween;
    ASSERT_EQ(RunScriptLine(context, "frames " + std::to_string(frames)), std::nullopt);
  }
}

void PrintTo(const Session& session, std::ostream* os) { *os << session.name; }

// The final dump of a session with the check in place, and the frames the game was open.
struct Ending {
  Json dump;
  Seen seen;
};

Ending Play(const Session& session, bool replace) {
  GameOptions options;
  options.seed = session.seed;
  options.language = session.language;
  options.open_start_screen = true;
  HeadlessApp app(options);
  Ending ending;
  app.GetScene().CreateObject("RoundTripCheck")->AddComponent<RoundTripCheck>(replace, ending.seen);
  std::ostringstream out, err;
  if (*session.script != '\0') {
    std::ifstream script(test::ScriptPath(session.script));
    EXPECT_EQ(RunScriptLines(app, script, out, err), 0) << err.str();
  } else {
    PlayAtRandom(app, session.seed);
  }
  ending.dump = app.Dump();
  return ending;
}

class CompareRoundSession : public ::testing::TestWithParam<Session> {};

TEST_P(CompareRoundSession, RoundIsTheWholeStateAtEveryFrame) {
  const Ending left_alone = Play(GetParam(), false);
  if (HasFatalFailure()) return;
  // The check saw the game's states at the starts of frames: those a press ends at once are
  // seen only when the player waits.
  EXPECT_GE(left_alone.seen.states.count(), GetParam().states_seen);
  EXPECT_GE(left_alone.seen.highest_level, GetParam().levels_seen);
  const Ending replaced = Play(GetParam(), true);
  EXPECT_EQ(replaced.dump, left_alone.dump);
  EXPECT_EQ(replaced.seen.states, left_alone.seen.states);
}

INSTANTIATE_TEST_SUITE_P(
    Seeded, CompareRoundSession,
    ::testing::Values(Session{"five_levels", "compare_five_levels.script", 2, "en", 4, 5},
                      Session{"lose", "compare_lose.script", 2, "zh-TW", 2, 1},
                      Session{"poker_compare", "poker_compare.script", 7, "en", 4, 2},
                      Session{"random_play", "", 3, "en", 7, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pa
