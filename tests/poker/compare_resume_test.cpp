// A poker win staked in the double-up and cut off by a kill (the app destroyed without
// leaving) comes back in the double-up in the next game on the same data folder: its level,
// stake, history row and any card shown, over the same deck, so the round ends as the
// uninterrupted one does; a kept double-up that cannot be taken up is settled, logged and
// kept aside.
#include <gmock/gmock.h>

#include "killed_session_fixture.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The seeded round, step by step: its 20 won is staked, level 1 (a bet on big) wins 60,
// level 2 (small) wins 180, and the stake is taken home from level 3. A kill may cut it
// off after any step.
const std::vector<std::string> kStakedRoundSteps = {
    std::string(testing::kDealThreeHands) +
        "press Fun_Btn_CHANGE_DEAL\nuntil flows.Play5PK PA_WaitShowWin 5\npress Fun_Btn_Compare\n",
    "until flows.Cs_ComPareUI PA_SltCompare 3\n",
    "press BTN_Cmpare05\npress BTN_DoCompare\nuntil flows.Cs_ComPareUI PA_ShowAdd 1\n"
    "press BTN_Score\nuntil flows.Cs_ComPareUI Ini_5Card 5\nframes 30\n",
    "until flows.Cs_ComPareUI PA_SltCompare 5\npress BTN_Cmpare06\npress BTN_DoCompare\n",
    "until flows.Cs_ComPareUI PA_ShowAdd 1\n",
    "press BTN_Score\nframes 2\n",
    "until flows.Cs_ComPareUI PA_SltCompare 5\npress Fun_BTN_Close\nframes 3\n",
    "until flows.Play5PK PA_WaitNext02 5\n",
};

// The seeded round of five levels (seed 2): its 20 won is staked and every level won, the
// fifth's count-up ends, then its bonus shows; the stake is taken home.
const std::vector<std::string> kFiveLevelSteps = {
    "open 5PK/Prefabs/Play_5PK_En\nuntil flows.Play5PK PA_Bet 2\npress Fun_Btn_BetAdd\n"
    "press Fun_Btn_DEAL\nuntil flows.Play5PK PA_SltHold 5\npress Fun_Btn_Hold01\n"
    "press Fun_Btn_Hold02\npress Fun_Btn_Hold03\npress Fun_Btn_Hold04\npress Fun_Btn_Hold05\n"
    "press Fun_Btn_CHANGE_DEAL\nuntil flows.Play5PK PA_WaitShowWin 5\npress Fun_Btn_Compare\n",
    [] {
      std::string levels;
      for (const char* guess : {"05", "06", "08", "01", "07"}) {
        levels += std::string("until flows.Cs_ComPareUI PA_SltCompare 5\npress BTN_Cmpare") +
                  guess +
                  "\npress BTN_DoCompare\nuntil flows.Cs_ComPareUI PA_ShowAdd 1\npress BTN_Score\n";
      }
      return levels + "frames 40\n";
    }(),
    "until flows.Cs_ComPareUI PA_ShowOver 5\n",
    "press MyBTN_OK\npress Fun_BTN_Close\nuntil flows.Play5PK PA_WaitNext02 10\n",
};

using Steps = std::vector<std::string>;

std::string StepsFrom(const Steps& steps, std::size_t first) {
  std::string script;
  for (std::size_t k = first; k < steps.size(); ++k) script += steps[k];
  return script;
}

// Up to the step and a dump of the game as the kill finds it.
std::string CutAfter(const Steps& steps, std::size_t count) {
  return StepsFrom(Steps(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count)), 0) +
         "dump\n";
}

// The next game: through the lobby to the poker screen, whose double-up opens a frame later.
const std::string kReopenToCompare = std::string(testing::kReopenPoker) + "frames 2\ndump\n";

Json ComparePanel(const Json& dump) { return dump.value("compare_game", Json::object()); }
std::int64_t KeptCredits(const Json& dump) { return dump["store"]["DuVi01_Credit"]; }

// The store without the counters of one visit to the poker screen (a new game is a new visit).
Json WithoutVisit(Json store) {
  for (const char* key : {"Stats_Coach_Visit_Decisions", "Stats_Coach_Visit_GivenUp",
                          "Stats_Coach_Visit_Hands", "Stats_Coach_Visit_NotBest"}) {
    store.erase(key);
  }
  return store;
}

struct CompareKill {
  const char* where;
  std::size_t steps;  // run before the kill
  const char* flow;   // the double-up's at the kill, or the poker screen's once handed back
};

class CompareResume : public testing::KilledSessionFixture {
 protected:
  // Each kill cuts the round off: the balance kept is what leaving at that frame settles;
  // the next game shows the double-up as it stood and ends with the store of the
  // uninterrupted round; taken up and left at once, it settles to the balance kept.
  void ExpectKilledRoundsEndAsTheWholeOne(const Steps& steps, const std::vector<CompareKill>& kills,
                                          std::int64_t whole_round_ends_on) {
    const std::vector<Json> whole = Session(StepsFrom(steps, 0) + "dump\n", OtherFolder("whole"));
    ASSERT_EQ(whole.size(), 1u);
    const Json& ended = whole[0];
    ASSERT_EQ(Coins(ended), whole_round_ends_on);
    for (const CompareKill& kill : kills) {
      SCOPED_TRACE(kill.where);
      fs::remove_all(folder_);
      fs::create_directories(folder_);
      const Json cut = Session(CutAfter(steps, kill.steps)).at(0);
      const Json& flows = cut["flows"];
      ASSERT_EQ(flows.value("Cs_ComPareUI", flows["Play5PK"]), kill.flow);
      ASSERT_TRUE(cut["store"].contains("Round_5PK"));
      const fs::path left = OtherFolder("left");
      fs::copy(folder_ / "settings.json", left / "settings.json");

      const std::vector<Json> resumed =
          Session(kReopenToCompare + StepsFrom(steps, kill.steps) + "dump\n");
      ASSERT_EQ(resumed.size(), 2u);
      EXPECT_EQ(Coins(resumed[0]), Coins(cut));
      for (const char* field : {"Lv", "c_inx", "Img_Card", "Img_BigCard"}) {
        EXPECT_EQ(ComparePanel(resumed[0]).value(field, Json()),
                  ComparePanel(cut).value(field, Json()))
            << field;
      }
      if (resumed[0]["flows"] == cut["flows"]) {
        EXPECT_EQ(resumed[0]["buttons"], cut["buttons"]) << "usable as they were";
      }
      EXPECT_EQ(WithoutVisit(resumed[1]["store"]), WithoutVisit(ended["store"]))
          << "the same balance, history and counts";
      EXPECT_EQ(Coins(resumed[1]), Coins(ended));

      Session(CutAfter(steps, kill.steps), OtherFolder("left then"), Ending::kLeaving);
      EXPECT_EQ(StoreIn(folder_ / "left then")["DuVi01_Credit"], KeptCredits(cut))
          << "kept as leaving at the kill settles it";
      Session(kReopenToCompare, left, Ending::kLeaving);
      const Json settled = StoreIn(left);
      EXPECT_EQ(settled["DuVi01_Credit"], KeptCredits(cut)) << "taken up, it settles the same";
      EXPECT_FALSE(settled.contains("Round_5PK"));
    }
  }
};

TEST_F(CompareResume, ADoubleUpCutOffAnywhereComesBackAndEndsAsTheUninterruptedRound) {
  ExpectKilledRoundsEndAsTheWholeOne(kStakedRoundSteps,
                                     {
                                         {"level 1, its row dealt", 2, "PA_SltCompare"},
                                         {"level 2, its row being dealt", 3, "Ini_5Card"},
                                         {"level 2, its card revealed", 4, "PA_CkCompare"},
                                         {"level 2, its guess won", 5, "PA_ShowAdd"},
                                         {"level 2, its win counting in", 6, "PA_DoAdd"},
                                         {"handed back, its stake counting in", 7, "PA_ShowWin"},
                                     },
                                     1120);
}

TEST_F(CompareResume, TheLastLevelCutOffAtItsEndOrItsBonusStillPaysTheBonus) {
  seed_ = 2;
  ExpectKilledRoundsEndAsTheWholeOne(kFiveLevelSteps,
                                     {
                                         {"level 5 counted in, ending", 2, "PA_Delay"},
                                         {"the bonus shown", 3, "PA_ShowOver"},
                                     },
                                     503870);
}

TEST_F(CompareResume, AKeptDoubleUpThatCannotBeTakenUpIsSettledAndKeptAside) {
  const Json kept = Json::parse(
      Session(CutAfter(kStakedRoundSteps, 5)).at(0)["store"]["Round_5PK"].get<std::string>());
  ASSERT_EQ(kept["compare"]["round"]["Play_PA"], "PA_ShowAdd");
  const auto changed = [&kept](const char* field, const Json& value) {
    Json bad = kept;
    bad["compare"]["round"][field] = value;
    return bad;
  };
  const Json& round = kept["compare"]["round"];
  Json unstaked = kept;
  unstaked["compare"]["stake"] = 0;
  Json first_level = changed("Lv", 1);
  first_level["compare"]["round"]["c_inx"] = 5;
  Json handed_back = kept;
  handed_back["flow"] = "PA_Compare_OK";
  handed_back.erase("compare");
  Json drawing = kept;
  drawing["flow"] = "PA_CHANGE01";
  Json twice = changed("AllPa", round["AllPa"]);
  twice["compare"]["round"]["AllPa"][1] = round["AllPa"][0];
  const Json kBad[] = {
      changed("Play_PA", "Nothing"),
      changed("Cmp_WinScore", round["Cmp_WinScore"].get<std::int64_t>() + 1),
      changed("c_inx", round["c_inx"].get<std::int32_t>() + 1),
      changed("c_type", 0),
      changed("Lv", 6),
      unstaked,
      first_level,
      handed_back,
      drawing,
      twice,
  };
  for (const Json& bad : kBad) {
    SCOPED_TRACE(bad.dump());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WriteStore({{"DuVi01_Credit", 500}, {"Round_5PK", bad.dump()}});
    const Json opened = Session(kReopenToCompare).at(0);
    EXPECT_EQ(opened["flows"]["Play5PK"], "PA_Bet");
    EXPECT_EQ(opened["compare"], false);
    EXPECT_EQ(Coins(opened), 500);
    EXPECT_EQ(KeptCredits(opened), 500);
    EXPECT_FALSE(opened["store"].contains("Round_5PK"));
    EXPECT_EQ(FilesKeptAside(), 1);
  }
}

}  // namespace
}  // namespace pa
