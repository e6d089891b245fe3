/*
 * Checks a compare round in three ways: as JSON, as rules applied to a stake, and as the source of
 * the cards on the screen. The JSON tests start from one valid mid-game round, which must come
 * back equal, or is spoiled in one place and must be refused with an exact message. The rules test
 * settles a round and then plays its end, expecting the same stake. The screen tests drive the
 * real game by presses and frames and compare the shown cards with the shared round after each of
 * them.
 */
#include "poker/compare_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "poker/compare_fixture.h"
#include "poker/compare_round_checks.h"
#include "poker/compare_round_json.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

// A round in the middle of level 2: its row dealt, bet 5 chosen, a shuffled deck.
CompareRound LevelTwoRound() {
  // Fields not set here keep their defaults. Several expected errors below depend on these values,
  // so a change here can change their texts.
  CompareRound round;
  round.Play_PA = CompareFlow::kSltCompare;
  // Rotating moves cards without losing or repeating one, so the deck stays valid. Position 2 now
  // holds what stood at position 19, card 20, which is the number the card_twice message names.
  std::rotate(round.AllPa.begin(), round.AllPa.begin() + 17, round.AllPa.end());
  round.Lv = 2;
  // The compare card of level 1 is at deck position 5, so level 2 stands at 6 and level 5, further
  // down, at 9.
  round.c_inx = 6;
  round.c_type = 5;
  round.Cmp_WinScore = 300;
  return round;
}

TEST(CompareRoundJson, ReadsBackWhatItWrites) {
  const CompareRound round = LevelTwoRound();
  const CompareRoundRead read = CompareRoundFromJson(Json::parse(ToJson(round).dump()));
  ASSERT_TRUE(read.round) << read.error;
  EXPECT_TRUE(*read.round == round);
  EXPECT_EQ(read.round->AllPa[0].ccValue, round.AllPa[0].ccValue);  // whole records, not Nums
}

// Leaving while the fifth won level ends is worth what playing it out pays: the stake and the
// level bonus of the table in play.
TEST(CompareRoundRules, LeavingAsTheFifthLevelEndsKeepsTheTablesBonus) {
  ScopedRecords records;
  OddsConfig tuned;
  // A bonus chosen by the test shows that both paths read the active table and not a fixed amount.
  tuned.double_up.level_bonus = 1000;
  SetActiveOdds(tuned);
  CompareRound round = LevelTwoRound();
  round.Play_PA = CompareFlow::kDelay;
  round.Lv = 5;
  round.c_inx = 9;
  std::int64_t stake = 4800;
  // Settling has to be asked first, because EndLevel changes the stake it is given. Both must
  // reach 4800 + 1000 = 5800; the 300 still in Cmp_WinScore is not added again.
  const std::int64_t settled = SettledCompareStake(round, stake);
  EXPECT_TRUE(EndLevel(round, stake));
  EXPECT_EQ(stake, 5800);
  EXPECT_EQ(settled, stake);
}

// One way to damage a valid document: spoil edits it in place, and error is the whole message
// expected, not a part of it.
struct BadDocument {
  const char* name;
  std::function<void(Json&)> spoil;
  const char* error;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct, so it must stay in the struct's namespace.
void PrintTo(const BadDocument& bad, std::ostream* os) { *os << bad.name; }

class CompareRoundBadJson : public ::testing::TestWithParam<BadDocument> {};

TEST_P(CompareRoundBadJson, SaysWhatIsWrongAndGivesNoRound) {
  Json document = ToJson(LevelTwoRound());
  GetParam().spoil(document);
  const CompareRoundRead read = CompareRoundFromJson(document);
  EXPECT_FALSE(read.round);
  EXPECT_EQ(read.error, GetParam().error);
}

// Each case must trip only the check it names. For more_dealt_than_the_deal both positions are
// within their own ranges, so only the comparison between them can fail; slot_past_the_row keeps
// c_inx at 6, so its 5 fails on range alone. Level 6 is accepted, since a round that has won all
// five levels holds it. The last number is one above the largest signed 64-bit value. Names become
// part of the test names, so they need to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, CompareRoundBadJson,
    ::testing::Values(
        BadDocument{"not_an_object",
                    [](Json& j) {
                      j = Json::array({1, 2});
                    },
                    "a compare round is a JSON object"},
        BadDocument{"unknown_state", [](Json& j) { j["Play_PA"] = "PA_Bet"; },
                    "Play_PA: no state is named \"PA_Bet\""},
        BadDocument{"state_not_text", [](Json& j) { j["Play_PA"] = 2; },
                    "Play_PA: expected a state name"},
        BadDocument{"no_deck", [](Json& j) { j.erase("AllPa"); },
                    "AllPa: expected an array of cards"},
        BadDocument{"short_deck", [](Json& j) { j["AllPa"].erase(51); },
                    "AllPa: 51 cards, a deck holds 52"},
        BadDocument{"not_a_card", [](Json& j) { j["AllPa"][3] = 53; },
                    "AllPa[3]: 53 is not a card (1..52)"},
        BadDocument{"card_as_text", [](Json& j) { j["AllPa"][0] = "7"; },
                    "AllPa[0]: expected a whole number, got \"7\""},
        BadDocument{"card_twice", [](Json& j) { j["AllPa"][9] = j["AllPa"][2]; },
                    "AllPa[9]: card 20 is given twice"},
        BadDocument{"level_beyond_the_last", [](Json& j) { j["Lv"] = 7; },
                    "Lv: 7 is out of range 1..6"},
        BadDocument{"level_missing", [](Json& j) { j.erase("Lv"); }, "Lv: missing"},
        BadDocument{"deal_past_the_dealt", [](Json& j) { j["c_inx"] = 10; },
                    "c_inx: 10 is out of range 0..9"},
        BadDocument{"slot_past_the_row", [](Json& j) { j["c_inx1"] = 5; },
                    "c_inx1: 5 is out of range 0..4"},
        BadDocument{"more_dealt_than_the_deal", [](Json& j) { j["c_inx"] = 1, j["c_inx1"] = 2; },
                    "c_inx1: more history cards dealt than the deal position"},
        BadDocument{"no_such_bet", [](Json& j) { j["c_type"] = -1; },
                    "c_type: -1 is out of range 0..8"},
        BadDocument{"win_with_decimals", [](Json& j) { j["Cmp_WinScore"] = 2.5; },
                    "Cmp_WinScore: expected a whole number, got 2.5"},
        BadDocument{"count_past_64_bits", [](Json& j) { j["NeedAddScore"] = 9223372036854775808u; },
                    "NeedAddScore: expected a whole number, got 9223372036854775808"}),
    [](const auto& info) { return std::string(info.param.name); });

// The cards on the screen follow from the round after every frame and press, through five
// won levels and the bonus, and through a lost guess.
class CompareRoundShown : public testing::CompareGameFixture {
 protected:
  void CheckedFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      testing::ExpectShownCards(scene_, Cs_ComPareUI::Shared());
    }
  }
  // Checks before any frame runs, so a press that changes the round must already have left the
  // screen in agreement with it.
  void Checked(Button* button) {
    Press(button);
    testing::ExpectShownCards(scene_, Cs_ComPareUI::Shared());
  }
  // Runs no frame if the state is already reached, and gives up after kFrameLimit frames. The
  // final ASSERT leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void CheckedUntil(CompareFlow state) {
    for (int i = 0; i < kFrameLimit && Cs_ComPareUI::Shared().Play_PA != state; ++i) {
      CheckedFrames(1);
    }
    ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, state);
  }
};

TEST_F(CompareRoundShown, ThroughFiveLevelsAndTheBonus) {
  Open();  // the deck in order: suit 1 first, so a bet on it wins every level
  for (int level = 1; level <= 5; ++level) {
    ASSERT_NO_FATAL_FAILURE(CheckedUntil(CompareFlow::kSltCompare));
    Checked(BetButton(1));
    Checked(ui_->Btn_Compare);
    ASSERT_NO_FATAL_FAILURE(CheckedUntil(CompareFlow::kShowAdd));
    Checked(ui_->Btn_Score);
    // After the fifth level no further row is dealt, so waiting for kIni5Card would run into the
    // frame limit.
    if (level < 5) {
      ASSERT_NO_FATAL_FAILURE(CheckedUntil(CompareFlow::kIni5Card));
    }
  }
  ASSERT_NO_FATAL_FAILURE(CheckedUntil(CompareFlow::kShowOver));
  EXPECT_EQ(Cs_ComPareUI::Shared().Lv, 6);
  // The ended game has to keep showing the right cards while it waits for the player.
  CheckedFrames(30);
}

TEST_F(CompareRoundShown, ThroughALostGuess) {
  Open();
  ASSERT_NO_FATAL_FAILURE(CheckedUntil(CompareFlow::kSltCompare));
  Checked(BetButton(2));  // the compare card is of suit 1
  Checked(ui_->Btn_Compare);
  ASSERT_NO_FATAL_FAILURE(CheckedUntil(CompareFlow::kShowOver));
  EXPECT_EQ(PK5_Data::Get().CompareScore, 0);
  CheckedFrames(30);
}

}  // namespace
}  // namespace pa
