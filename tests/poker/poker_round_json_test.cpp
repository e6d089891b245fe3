// The poker round as JSON: a round in the middle of a draw comes back equal, and every kind
// of bad document is refused with its own error.
#include "poker/poker_round_json.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

// Three hands in play, the draw half done: cards dealt from a shuffled deck, holds copied.
PokerRound MidDraw() {
  PokerRound round;
  // 7 shares no factor with 52, so the formula gives each index once: 3, 10, 17 and so on, with i
  // = 7 wrapping from 52 to 0. A repeated card would make the deck invalid.
  for (int i = 0; i < 52; ++i) round.AllPa[i] = Card::FromIndex((i * 7 + 3) % 52);
  round.Card_Sw = {true, true, false, true, false};
  // Must equal the number of true flags in Card_Sw, here hands 0, 1 and 3; the parser refuses a
  // round where the two disagree.
  round.CardObj_Cnt = 3;
  round.TotalBet = 40;
  round.BaseBet = 20;
  for (int p = 0; p < 5; ++p) DealNextCard(round, p);
  round.IsCardHold[1] = round.IsCardHold[3] = true;
  CopyHoldToOtherHands(round, 1);
  CopyHoldToOtherHands(round, 3);
  // Place 0 is not held, so the draw replaces it first; Change_inx then moves to 1, leaving the
  // round between two steps.
  DealNextCard(round, 0);
  round.Change_inx = 1;
  // 99 marks hands 2 and 4, which are out of play; the parser has to accept it beside the real
  // hand types.
  round.WinType = {1, 0, 99, 4, 99};
  // Larger than 32 bits can hold, so a narrowed score would not come back equal.
  round.WinScore = 9'000'000'000;
  round.NeedAddScore = 12;
  return round;
}

TEST(PokerRoundJson, ARoundComesBackEqual) {
  for (const PokerRound& round : {PokerRound{}, MidDraw()}) {
    // Going through text and not just the Json object makes the parser see numbers as a stored
    // document would give them.
    const PokerRoundOrError back = PokerRoundFromJson(Json::parse(ToJson(round).dump()));
    ASSERT_FALSE(back.error) << *back.error;
    EXPECT_EQ(back.round, round);
  }
  // Empty places are 0, cards their face numbers.
  const Json doc = ToJson(MidDraw());
  // Places are numbered five to a hand, so index 10 is the first place of hand 2, which is not in
  // play.
  EXPECT_EQ(doc["PlayerCi"][10], 0);
  // Index 16 is place 1 of hand 3, filled by copying the held card of hand 0.
  EXPECT_EQ(doc["PlayerCi"][1], doc["PlayerCi"][5 * 3 + 1]);
  EXPECT_EQ(doc["AllPa"][0], FaceNum(Card::FromIndex(3)));
}

TEST(PokerRoundJson, BadDocumentsAreRefusedWithWhatIsWrong) {
  struct Case {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* error;
  };
  // Each entry spoils one thing in a good document. The limits are tried just past the edge:
  // 2147483648 is one over the 32-bit maximum, and 18446744073709551615 would turn into -1 if read
  // as signed. Two hands is a count within 1..5, so only the comparison with Card_Sw can refuse
  // it. Card 0 is allowed in a hand but not in the deck.
  const Case cases[] = {
      {"not an object", [](Json& d) { d = Json::array(); }, "a poker round is a JSON object"},
      {"a key missing", [](Json& d) { d.erase("Send_inx"); }, "no Send_inx"},
      {"wrong type", [](Json& d) { d["TotalBet"] = "40"; }, "TotalBet is not a whole number"},
      {"a fraction", [](Json& d) { d["WinScore"] = 1.5; }, "WinScore is not a whole number"},
      {"negative bet", [](Json& d) { d["TotalBet"] = -10; }, "TotalBet is -10, outside 0.."},
      {"bet past 32 bits", [](Json& d) { d["BaseBet"] = 2147483648LL; }, "BaseBet is 2147483648"},
      {"win past 64 bits", [](Json& d) { d["WinScore"] = 18446744073709551615ULL; },
       "WinScore is 18446744073709551615, outside"},
      {"deal past the deck", [](Json& d) { d["Send_inx"] = 53; }, "Send_inx is 53, outside 0..52"},
      {"six hands", [](Json& d) { d["CardObj_Cnt"] = 6; }, "CardObj_Cnt is 6, outside 1..5"},
      {"cursor past the hand", [](Json& d) { d["Change_inx"] = 7; }, "Change_inx is 7"},
      {"short deck", [](Json& d) { d["AllPa"].erase(51); }, "AllPa is not an array of 52"},
      {"hands not an array", [](Json& d) { d["PlayerCi"] = 5; }, "PlayerCi is not an array of 25"},
      {"not a card", [](Json& d) { d["PlayerCi"][3] = 53; }, "PlayerCi[3] is 53, outside 0..52"},
      {"empty place in the deck", [](Json& d) { d["AllPa"][7] = 0; },
       "AllPa[7] is 0, outside 1..52"},
      {"a deck card twice", [](Json& d) { d["AllPa"][5] = d["AllPa"][9]; }, "AllPa holds card"},
      {"a hold not a flag", [](Json& d) { d["IsCardHold"][2] = 1; },
       "IsCardHold[2] is not true or false"},
      {"not a hand type", [](Json& d) { d["WinType"][1] = 10; }, "WinType[1] is not a hand type"},
      {"hand type out of range", [](Json& d) { d["WinType"][0] = 100; }, "WinType[0] is 100"},
      {"hand count contradicted", [](Json& d) { d["CardObj_Cnt"] = 2; },
       "CardObj_Cnt is 2 but Card_Sw has 3 hands in play"},
      {"first hand out of play", [](Json& d) { d["Card_Sw"][0] = false; }, "Card_Sw[0] is false"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so one fault cannot hide behind the last.
    Json doc = ToJson(MidDraw());
    c.spoil(doc);
    const PokerRoundOrError back = PokerRoundFromJson(doc);
    // Stops the test here if there is no error, because the next lines dereference it.
    ASSERT_TRUE(back.error) << c.what;
    EXPECT_THAT(*back.error, ::testing::StartsWith("poker round: ")) << c.what;
    EXPECT_THAT(*back.error, ::testing::HasSubstr(c.error)) << c.what;
    EXPECT_EQ(back.round, PokerRound{}) << c.what << ": nothing of the bad document is kept";
  }
}

}  // namespace
}  // namespace pa
