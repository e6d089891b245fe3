#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/button.h"
#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/pointer_input.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/ui_factory.h"
#include "poker/compare_content.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"
#include "poker/play_5pk.h"
#include "poker/poker_content.h"
#include "poker/poker_paths.h"
#include "shell/cs_msg_tip.h"
#include "shell/gs_data.h"
#include "shell/message_dialog_template.h"
#include "test_cards.h"

namespace pa::testing {

// The compare game in a bare scene: a stand-in poker screen with its compare container and
// message dialog (drawn above the game), a manual clock and a seeded random source.
class CompareGameFixture : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  static constexpr int kFrameLimit = 6000;

  void SetUp() override {
    Play5PK::Shared().Play_PA = Pk5Flow::kWaitShowWin;
    GsData::Get().LanguageMode = 1;
    RegisterPokerResources(scene_.GetResources());
    RegisterCompareResources(scene_.GetResources());
    host_ = MakeObject(scene_, nullptr, "PokerScreen", {{320, 480}, {640, 960}});
    container_ = MakeObject(scene_, host_, "CompareUI", {{0, 0}, {640, 960}});
    dialog_ = BuildMessageDialog(scene_, host_, kPokerDesign);
    PK5_Data::Get().Tip = &dialog_->Object();
    PK5_Data::Get().CompareScore = 100;
  }

  // Opens the game and runs its first frame (deck built and shuffled), then puts the deck
  // back in order so that position k holds Num k + 1.
  void Open(bool english = true) {
    OpenShuffled(english);
    PK5_Data::InitCard(Cs_ComPareUI::Shared().AllPa);
  }

  void OpenShuffled(bool english = true) {
    GameObject* root =
        scene_.Instantiate(english ? poker_path::kCompareEn : poker_path::kCompareTw, container_);
    root->SetLocalPosition({0, 0});
    ui_ = root->GetComponent<Cs_ComPareUI>();
    Frame();
  }

  void Frame() {
    clock_.Advance(1.0 / 60);
    scene_.RunFrame();
  }

  // Runs frames until the compare flow is state; false when it never gets there.
  bool RunUntil(CompareFlow state) {
    for (int i = 0; i < kFrameLimit && Cs_ComPareUI::Shared().Play_PA != state; ++i) Frame();
    return Cs_ComPareUI::Shared().Play_PA == state;
  }

  // Presses as a player would: the pointer goes down and up on the button's centre.
  void Press(Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Handler() << " is hidden";
    ASSERT_TRUE(button->Interactable()) << button->Handler() << " is not usable";
    const Vec2 centre = button->Object().WorldPosition();
    pointer_.Down(centre);
    pointer_.Up(centre);
  }

  Button* BetButton(int c_type) { return ui_->Btn_CmpType[static_cast<std::size_t>(c_type - 1)]; }

  // Deals the level, bets c_type and reveals the compare card.
  void Guess(int c_type) {
    ASSERT_TRUE(RunUntil(CompareFlow::kSltCompare));
    Press(BetButton(c_type));
    Press(ui_->Btn_Compare);
    Frame();  // the check runs in the next frame
  }

  // Collects a won level and waits until it has ended.
  void Collect() {
    ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowAdd);
    Press(ui_->Btn_Score);
    ASSERT_TRUE(RunUntil(CompareFlow::kDelay));
    for (int i = 0; i < kFrameLimit && Cs_ComPareUI::Shared().Play_PA == CompareFlow::kDelay; ++i)
      Frame();
  }

  ManualClock clock_;
  Pcg32Random random_{5};
  SettingsStore store_;
  ScopedServices services_{{&clock_, &random_, &store_, nullptr}};
  Scene scene_;
  PointerInput pointer_{scene_};
  GameObject* host_ = nullptr;
  GameObject* container_ = nullptr;
  Cs_MsgTip* dialog_ = nullptr;
  Cs_ComPareUI* ui_ = nullptr;
};

}  // namespace pa::testing

namespace pa {
// Test failures name the compare game's states.
inline void PrintTo(CompareFlow state, std::ostream* os) { *os << StateName(state); }
}  // namespace pa
