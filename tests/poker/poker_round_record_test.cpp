// A poker round kept for the history page: it reads back as it was written, a stored value
// that is no poker round is refused field by field, and its lines read in both languages.
#include "poker/poker_round_record.h"

#include <gmock/gmock.h>

#include "platform/record_set.h"
#include "shell/gs_data.h"
#include "support/sample_rounds.h"

namespace pa {
namespace {

using RecordJson = nlohmann::json;

TEST(PokerRoundRecord, ReadsBackAsWrittenAndRefusesWhatNoRoundHolds) {
  // The two samples cover a small round and one filled to its longest, so lists of different
  // lengths are both read back.
  for (const PokerRoundRecord& round : {test::OneHandPokerRound(), test::LongestPokerRound()}) {
    EXPECT_EQ(PokerRoundRecordFromJson(ToJson(round)), round);
  }
  const RecordJson good = ToJson(test::OneHandPokerRound());
  // Each fault is a JSON pointer and the value put there. 4294967296 is 2 to the 32nd, which would
  // become a bet of 0 if cut to 32 bits. Card 0 is refused here, though a live round uses it for
  // an empty place. The limits of five hands and five double-up levels are each tried with six
  // copies of a good entry.
  const struct {
    const char* what;
    RecordJson::json_pointer at;
    RecordJson value;
  } kFaults[] = {
      {"card 0", RecordJson::json_pointer("/dealt/0"), 0},
      {"card 53", RecordJson::json_pointer("/hands/0/cards/4"), 53},
      {"four cards dealt", RecordJson::json_pointer("/dealt"), RecordJson::array({1, 2, 3, 4})},
      {"hold of 2", RecordJson::json_pointer("/held/1"), 2},
      {"no hand", RecordJson::json_pointer("/hands"), RecordJson::array()},
      {"six hands", RecordJson::json_pointer("/hands"),
       RecordJson(std::vector<RecordJson>(6, good["hands"][0]))},
      {"hand type 10", RecordJson::json_pointer("/hands/0/type"), 10},
      {"negative pay", RecordJson::json_pointer("/hands/0/pay"), -30},
      {"bet in words", RecordJson::json_pointer("/bet"), "ten"},
      {"bet beyond 32 bits", RecordJson::json_pointer("/bet"), 4294967296LL},
      {"bet type 9", RecordJson::json_pointer("/double_up/0/guess"), 9},
      {"level 6", RecordJson::json_pointer("/double_up/0/level"), 6},
      {"six levels", RecordJson::json_pointer("/double_up"),
       RecordJson(std::vector<RecordJson>(6, good["double_up"][0]))},
      {"no double-up list", RecordJson::json_pointer("/double_up"), nullptr},
  };
  for (const auto& fault : kFaults) {
    // A fresh copy, so that a refusal can come only from this fault.
    RecordJson bad = good;
    bad[fault.at] = fault.value;
    EXPECT_EQ(PokerRoundRecordFromJson(bad), std::nullopt) << fault.what;
  }
  // Overwriting through a pointer can change a value but not remove its key, so the missing key is
  // tried apart from the table.
  RecordJson missing = good;
  missing.erase("held");
  EXPECT_EQ(PokerRoundRecordFromJson(missing), std::nullopt);
  EXPECT_EQ(PokerRoundRecordFromJson(RecordJson::array()), std::nullopt);
}

TEST(PokerRoundRecord, LinesReadInBothLanguages) {
  const ScopedRecords game;
  PokerRoundRecord no_hold = test::OneHandPokerRound();
  // Clearing all the flags leads to the "Held: none" line.
  no_hold.held = {};
  // Cards 2 to 6 are 2♠ to 6♠, a straight flush, yet the type given is 0 and the line reads
  // "Lose!! 0": the text follows the stored type and does not judge the cards again.
  no_hold.hands.push_back({{2, 3, 4, 5, 6}, 0, 0});
  // Card 52 reads as K♣, since each suit takes 13 numbers and clubs run from 40 to 52; guess 8
  // reads as ♠♣.
  no_hold.double_up = {{1, 52, 8, false, 0}};
  const struct {
    PokerRoundRecord round;
    int language;
    std::vector<std::string> lines;
  } kCases[] = {
      {test::OneHandPokerRound(),
       1,
       {"Bet 10 a hand · 1 hand", "Dealt: A♠ K♠ 7♥ 7♦ 2♣", "Held: 7♥ 7♦",
        "Hand 1: 5♠ 9♠ 7♥ 7♦ 7♣ · Three of a kind 30", "Double 1: K♥ on Big, won · stake 90"}},
      {test::OneHandPokerRound(),
       0,
       {"每手押分 10 · 1 手", "發牌：A♠ K♠ 7♥ 7♦ 2♣", "保留：7♥ 7♦",
        "第 1 手：5♠ 9♠ 7♥ 7♦ 7♣ · 三 條 30", "比倍 1：K♥ 押 大，猜中 · 押分 90"}},
      {no_hold,
       1,
       {"Bet 10 a hand · 2 hands", "Dealt: A♠ K♠ 7♥ 7♦ 2♣", "Held: none",
        "Hand 1: 5♠ 9♠ 7♥ 7♦ 7♣ · Three of a kind 30", "Hand 2: 2♠ 3♠ 4♠ 5♠ 6♠ · Lose!! 0",
        "Double 1: K♣ on ♠♣, lost · stake 0"}},
      // Lines too long for the page go on indented.
      {test::LongestPokerRound(),
       1,
       {"Bet 1000000 a hand · 5 hands", "Dealt: 10♠ 10♥ 10♦ 10♣ J♠", "Held: 10♠ 10♥ 10♦ 10♣",
        "Hand 1: 10♠ 10♥ 10♦ 10♣ Q♠", "    Four of a kind 2000000000"}},
  };
  for (const auto& c : kCases) {
    // PokerRoundLines takes only the round, so the language has to be set before the call.
    GsData::Get().LanguageMode = c.language;
    const std::vector<std::string> lines = PokerRoundLines(c.round);
    // Without at least this many lines the range built next would run past the end of the vector.
    ASSERT_GE(lines.size(), c.lines.size());
    // Only the leading lines are compared, which lets the longest round list just its first five,
    // enough to show the wrapped and indented hand.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.lines.size()), c.lines);
  }
}

}  // namespace
}  // namespace pa
