#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "poker/pk5_data.h"
#include "poker/play_5pk.h"
#include "poker/poker_paths.h"
#include "shell/cs_msg_tip.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"
#include "support/screen_harness.h"

namespace pa {

// Failure messages name the poker flow's states.
inline void PrintTo(Pk5Flow state, std::ostream* out) { *out << StateName(state); }

}  // namespace pa

namespace pa {

// The poker screen on the app core (the start-up scene's advert objects, a manual clock at
// 60 frames a second, the seeded random source, an in-memory store). Buttons are pressed as
// a player would (shown, usable and on top where they are pressed).
class Play5PKScreen : public test::ScreenHarness {
 protected:
  explicit Play5PKScreen(GameOptions options = {.seed = 20260101})
      : ScreenHarness(std::move(options)) {}

  // Instantiates the screen in the language and runs its first frame, which ends in "PA_Bet".
  Play5PK& Open(bool english = true) {
    GsData::Get().LanguageMode = english ? 1 : 0;
    GameObject* root = scene_.Instantiate(english ? poker_path::kScreenEn : poker_path::kScreenTw);
    ui_ = root->GetComponent<Play5PK>();
    Frames(1);
    return *ui_;
  }

  using ScreenHarness::RunUntil;
  // Runs frames until the play flow reads flow; false when it does not within seconds.
  bool RunUntil(Pk5Flow flow, double seconds = 30) {
    return RunUntil([&] { return Play5PK::Shared().Play_PA == flow; }, seconds);
  }

  using ScreenHarness::Shown;
  static bool Shown(const Button* button) { return button != nullptr && Shown(&button->Object()); }
  static bool Usable(const Button* button) {
    return Shown(button) && button->Interactable() && button->FirstLabel()->GetColor().a == 1.0f;
  }

  // The deck in order, so deck position k holds Num k + 1.
  void OrderedDeck() { PK5_Data::InitCard(ui_->Round.AllPa); }
  // A deck whose positions hold the given cards (Num by position); the other cards fill
  // the remaining positions in order.
  void ArrangeDeck(const std::map<int, int>& num_at) {
    std::array<Card, 52> ordered{};
    PK5_Data::InitCard(ordered);
    std::vector<bool> used(53, false);
    for (const auto& [position, num] : num_at) used[static_cast<std::size_t>(num)] = true;
    int next = 1;
    for (int position = 0; position < 52; ++position) {
      int num = 0;
      if (const auto it = num_at.find(position); it != num_at.end()) {
        num = it->second;
      } else {
        while (used[static_cast<std::size_t>(next)]) ++next;
        num = next++;
      }
      ui_->Round.AllPa[static_cast<std::size_t>(position)] =
          ordered[static_cast<std::size_t>(num - 1)];
    }
  }

  // A deck on which hands 0 and 1 lose whatever is held: 2 3 5 8 J of mixed suits dealt;
  // drawing everything gives hand 0 (alone) 3 4 5 6 9, or with hand 1 in play 4 6 7 9 Q
  // and 3 5 8 10 K, all of mixed suits.
  void LosingDeck() {
    ArrangeDeck({{0, 2},
                 {1, 16},
                 {2, 31},
                 {3, 47},
                 {4, 11},
                 {5, 4},
                 {6, 29},
                 {7, 19},
                 {8, 44},
                 {9, 35},
                 {10, 8},
                 {11, 51},
                 {12, 26},
                 {13, 7},
                 {14, 36}});
  }

  // Raises the bet per hand count times and adds the hands (1..4), in "PA_Bet".
  void Bet(int raises, std::initializer_list<int> hands = {}) {
    for (int i = 0; i < raises; ++i) ASSERT_TRUE(Press("Fun_Btn_BetAdd"));
    for (int hand : hands) ASSERT_TRUE(Press("Fun_Btn_CardAdd0" + std::to_string(hand)));
  }
  // Deals hand 0 and holds the places; ends in "PA_SltHold".
  void DealAndHold(std::initializer_list<int> places = {}) {
    ASSERT_TRUE(Press("Fun_Btn_DEAL"));
    ASSERT_TRUE(RunUntil(Pk5Flow::kSltHold));
    for (int place : places) ASSERT_TRUE(Press("Fun_Btn_Hold0" + std::to_string(place + 1)));
  }
  // Draws and runs the round to its result ("PA_WaitShowWin" or "PA_WaitNext02").
  void DrawToResult() {
    ASSERT_TRUE(Press("Fun_Btn_CHANGE_DEAL"));
    for (int i = 0; i < 60 * 30; ++i) {
      if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin ||
          Play5PK::Shared().Play_PA == Pk5Flow::kWaitNext02)
        return;
      Frames(1);
    }
    FAIL() << "the round ended in " << StateName(Play5PK::Shared().Play_PA);
  }

  // What card image i shows: the Num of a face, -1 for the card back, 0 otherwise.
  int Shows(int i) const {
    const Sprite& sprite = ui_->PlayerPa[static_cast<std::size_t>(i)]->GetSprite();
    if (sprite.sheet == poker_path::kCards) return sprite.index + 1;
    if (sprite == Sprite{std::string(poker_path::kCardBacks), ui_->bk_inx}) return -1;
    return 0;
  }

  // The secondary network's units loaded as the network reports them.
  void LoadSecondary(bool interstitial, bool rewarded) {
    networks_.secondary.RaiseInitialized();
    if (interstitial) networks_.secondary.RaiseLoaded(config_.secondary.interstitial_android);
    if (rewarded) networks_.secondary.RaiseLoaded(config_.secondary.rewarded_android);
  }
  std::vector<std::string> SecondaryShows() const { return networks_.secondary.Asked().shows; }

  std::string DialogNote() const { return ui_->Cs_Tip->Tx_Note->Text(); }
  bool DialogShown() const { return Shown(ui_->Tip); }
  int StoredCredits() const { return store_.GetInt(keys::kCredit, -1); }

  Play5PK* ui_ = nullptr;
};

}  // namespace pa
