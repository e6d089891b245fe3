// A poker round cut off by a kill (the app destroyed without leaving) is taken up by the next
// game on the same data folder: the dealt hand with its stake, or the judged win, exactly as
// the uninterrupted round would have gone on; a stored round that cannot be taken up is
// settled, logged and kept aside.
#include <gmock/gmock.h>

#include "killed_session_fixture.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::kReopenPoker;

// One dump comes from this script, taken with the hand dealt. Session returns dumps in script
// order, so in any script that begins with it index 0 is the deal and whatever follows starts at
// index 1.
const std::string kDeal = std::string(testing::kDealThreeHands) + "dump\n";
constexpr const char* kOpen = R"(open Prefabs/MyGameLobby
frames 1
open 5PK/Prefabs/Play_5PK_Tw
frames 1
dump
)";
// Adds three dumps: while holds are chosen, with the win shown, and after the win is counted in.
// The waits name winning states, so the script needs a deal that wins when nothing is held.
constexpr const char* kDrawAndTake = R"(until flows.Play5PK PA_SltHold 2
dump
press Fun_Btn_CHANGE_DEAL
until flows.Play5PK PA_WaitShowWin 5
dump
press Fun_Btn_SCORE
until flows.Play5PK PA_WaitNext02 5
dump
)";

// Sessions run without a folder argument share one data folder, so a second Session call in a test
// finds what the first one left there.
class PokerResume : public testing::KilledSessionFixture {};

TEST_F(PokerResume, ADealtHandComesBackAndDrawsWhatTheUninterruptedRoundDraws) {
  const fs::path whole = OtherFolder("whole");
  // The reference session gets a folder of its own; in the shared one its stored credits and round
  // would reach the sessions compared with it.
  const std::vector<Json> uninterrupted = Session(kDeal + kDrawAndTake, whole);
  ASSERT_EQ(uninterrupted.size(), 4u);

  const Json dealt = Session(kDeal).at(0);
  // Before the deal the store holds the credits with the bet given back; from the deal on it
  // equals the live coins.
  EXPECT_EQ(dealt["store"]["DuVi01_Credit"], Coins(dealt)) << "the stake stays taken";
  EXPECT_TRUE(dealt["store"].contains("Round_5PK"));

  const std::vector<Json> resumed = Session(std::string(kReopenPoker) + kDrawAndTake);
  ASSERT_EQ(resumed.size(), 3u);
  for (const char* field : {"deck", "PlayerCi", "IsCardHold", "Card_Sw", "TotalBet"}) {
    EXPECT_EQ(resumed[0]["poker"][field], dealt["poker"][field]) << field;
  }
  EXPECT_EQ(Coins(resumed[0]), Coins(dealt));
  // The resumed session has no dump from the deal script, so its indexes run one behind:
  // resumed[1] pairs with uninterrupted[2], the win shown, and resumed[2] with uninterrupted[3],
  // the win counted in.
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(resumed[i]["poker"]["PlayerCi"], uninterrupted[i + 1]["poker"]["PlayerCi"]);
    EXPECT_EQ(resumed[i]["poker"]["WinScore"], uninterrupted[i + 1]["poker"]["WinScore"]);
    EXPECT_EQ(Coins(resumed[i]), Coins(uninterrupted[i + 1]));
  }
  // Two scores of 0 would also agree in the loop above, so a real win is required.
  EXPECT_GT(resumed[1]["poker"]["WinScore"], 0);
  EXPECT_EQ(resumed[2]["store"]["DuVi01_Credit"], Coins(uninterrupted[3]));
  EXPECT_FALSE(resumed[2]["store"].contains("Round_5PK")) << "settled, the round goes";
}

TEST_F(PokerResume, AJudgedWinComesBackToBeTaken) {
  const std::vector<Json> judged = Session(kDeal + "press Fun_Btn_CHANGE_DEAL\n" +
                                           "until flows.Play5PK PA_WaitShowWin 5\ndump\n");
  ASSERT_EQ(judged.size(), 2u);
  const Json& win = judged[1];
  const std::int64_t won = win["poker"]["WinScore"];
  ASSERT_GT(won, 0);
  EXPECT_EQ(win["store"]["DuVi01_Credit"], Coins(win) + won) << "stored as leaving settles it";

  const std::vector<Json> resumed = Session(
      std::string(kOpen) + "press Fun_Btn_SCORE\nuntil flows.Play5PK PA_WaitNext02 5\ndump\n");
  ASSERT_EQ(resumed.size(), 2u);
  EXPECT_EQ(resumed[0]["flows"]["Play5PK"], "PA_WaitShowWin");
  EXPECT_EQ(resumed[0]["poker"]["PlayerCi"], win["poker"]["PlayerCi"]);
  EXPECT_EQ(resumed[0]["poker"]["WinScore"], won);
  EXPECT_EQ(resumed[0]["poker"]["CompareScore"], won);
  // The store already includes the win, the live coins do not. With 940 coins and a win of 20 it
  // holds 960; reopening must show 940 again, or taking the win would end at 980 instead of 960.
  EXPECT_EQ(Coins(resumed[0]), Coins(win));
  EXPECT_EQ(resumed[0]["buttons"]["Fun_Btn_SCORE"], true);
  EXPECT_EQ(Coins(resumed[1]), Coins(win) + won) << "counted in once";
  EXPECT_EQ(resumed[1]["store"]["DuVi01_Credit"], Coins(win) + won);
}

TEST_F(PokerResume, ADrawCutOffDrawsAgainWithItsHoldsAndNoOthers) {
  const std::string holds_and_draw =
      kDeal + "press Fun_Btn_Hold01\npress Fun_Btn_Hold03\npress Fun_Btn_CHANGE_DEAL\n";
  const fs::path whole = OtherFolder("whole");
  // A fixed 400 frames rather than a wait for a state, because with these holds the draw may end
  // in a win or in none.
  const Json uninterrupted = Session(holds_and_draw + "frames 400\ndump\n", whole).at(1);
  // Twenty frames after the press the draw has begun but not ended; the assertion on PA_CHANGE01
  // keeps the test from passing on a finished draw.
  const Json cut = Session(holds_and_draw + "frames 20\ndump\n").at(1);
  ASSERT_EQ(cut["flows"]["Play5PK"], "PA_CHANGE01");

  const std::vector<Json> resumed = Session(std::string(kOpen) + "frames 400\ndump\n");
  ASSERT_EQ(resumed.size(), 2u);
  EXPECT_EQ(resumed[0]["flows"]["Play5PK"], "PA_CHANGE01");
  EXPECT_EQ(resumed[0]["poker"]["IsCardHold"], cut["poker"]["IsCardHold"]);
  // Place 2 was not held when the draw began, and its button must stay off, since a hold added now
  // would change which cards are replaced.
  EXPECT_EQ(resumed[0]["buttons"]["Fun_Btn_Hold02"], false) << "the holds stay as drawn";
  for (const char* field : {"PlayerCi", "WinScore"}) {
    EXPECT_EQ(resumed[1]["poker"][field], uninterrupted["poker"][field]) << field;
  }
  EXPECT_EQ(Coins(resumed[1]), Coins(uninterrupted));
}

TEST_F(PokerResume, ARoundThatCannotBeTakenUpIsSettledAndKeptAside) {
  const Json dealt = Session(kDeal).at(0);
  const Json stored = Json::parse(dealt["store"]["Round_5PK"].get<std::string>());
  Json twice = stored;
  // The deck now has its first card twice and lacks another, while the text is still well-formed
  // JSON.
  twice["round"]["AllPa"][1] = twice["round"]["AllPa"][0];
  Json holding = stored;
  // The round inside stays valid; only the flow name is one that a stored round is not taken up
  // from.
  holding["flow"] = "PA_SltHold";
  Json unpaid = stored;
  unpaid["flow"] = "PA_WaitShowWin";
  // Claims a shown win of 5000 for cards that were only dealt; taking it up would pay out credits
  // nobody won.
  unpaid["round"]["WinScore"] = 5000;
  for (const std::string& text :
       {std::string("{\"flow\":"), twice.dump(), holding.dump(), unpaid.dump()}) {
    SCOPED_TRACE(text);
    // Each case needs an empty folder, otherwise files set aside by the case before would add to
    // the count of 1 expected below.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WriteStore({{"DuVi01_Credit", 500}, {"Round_5PK", text}});
    const Json opened = Session(kOpen).at(0);
    EXPECT_EQ(opened["flows"]["Play5PK"], "PA_Bet");
    // Exactly the stored 500: neither a stake given back nor the claimed 5000 is added.
    EXPECT_EQ(Coins(opened), 500);
    EXPECT_EQ(opened["store"]["DuVi01_Credit"], 500);
    EXPECT_FALSE(opened["store"].contains("Round_5PK"));
    EXPECT_EQ(FilesKeptAside(), 1);
  }
}

}  // namespace
}  // namespace pa
