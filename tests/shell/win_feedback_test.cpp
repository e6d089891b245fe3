// A win is felt as a short vibration, never with the sound off, and a device that asks for
// less motion gets calm celebrations: no coins fly over a poker win.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "support/script_session.h"

namespace pa {
namespace {

// Seed 2: the first deal, all held, is a Two Pair (win 20). The dump comes as the coins fly
// to the credits after SCORE.
constexpr const char* kPokerWin =
    "open 5PK/Prefabs/Play_5PK_En\nuntil flows.Play5PK PA_Bet 2\n%s"
    "press Fun_Btn_BetAdd\npress Fun_Btn_DEAL\nuntil flows.Play5PK PA_SltHold 5\n"
    "press Fun_Btn_Hold01\npress Fun_Btn_Hold02\npress Fun_Btn_Hold03\npress Fun_Btn_Hold04\n"
    "press Fun_Btn_Hold05\npress Fun_Btn_CHANGE_DEAL\nuntil flows.Play5PK PA_WaitShowWin 5\n"
    "press Fun_Btn_SCORE\nframes 10\ndump\n";

std::string PokerWin(const std::string& before_the_bet = "") {
  char script[1024];
  std::snprintf(script, sizeof script, kPokerWin, before_the_bet.c_str());
  return script;
}

class WinFeedback : public test::ScriptSession {
 protected:
  nlohmann::ordered_json PlayPokerWin(const std::string& before_the_bet = "",
                                      bool reduced_motion = false) {
    GameOptions options;
    options.seed = 2;
    options.reduced_motion = reduced_motion;
    return Run(PokerWin(before_the_bet), options).back();
  }

  int FlyingCoins() const {
    int flying = 0;
    for (const GameObject* object : app_->GetScene().DrawOrder()) {
      if (object->Name() == "Coin" && object->ActiveInHierarchy()) ++flying;
    }
    return flying;
  }
};

TEST_F(WinFeedback, AWinVibratesOnceUnlessTheSoundIsOff) {
  const nlohmann::ordered_json win = PlayPokerWin();
  ASSERT_GT(win["poker"]["WinScore"], 0);
  EXPECT_EQ(win["app"]["vibrations"].size(), 1u);
  EXPECT_GT(FlyingCoins(), 0);

  Store("{}");  // each session starts afresh, not on the win the last one left to take
  EXPECT_TRUE(PlayPokerWin("press Fun_Btn_SoundOff\n")["app"]["vibrations"].empty())
      << "the machine's mute";
  Store(R"({"Settings_SoundOn": 0})");
  EXPECT_TRUE(PlayPokerWin()["app"]["vibrations"].empty()) << "the sound off on the page";
  Store(R"({"Settings_Volume": 0})");
  EXPECT_TRUE(PlayPokerWin()["app"]["vibrations"].empty()) << "the volume at nothing";
}

TEST_F(WinFeedback, LessMotionLetsNoCoinsFly) {
  const nlohmann::ordered_json win = PlayPokerWin("", /*reduced_motion=*/true);
  ASSERT_GT(win["poker"]["WinScore"], 0);
  EXPECT_EQ(FlyingCoins(), 0);
  EXPECT_EQ(win["app"]["reduced_motion"], true);
}

}  // namespace
}  // namespace pa
