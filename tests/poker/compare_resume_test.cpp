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

std::string StepsFrom(std::size_t first, std::size_t end) {
  std::string script;
  for (std::size_t k = first; k < end; ++k) script += kStakedRoundSteps[k];
  return script;
}

// Up to the step and a dump of the game as the kill finds it.
std::string CutAfter(std::size_t steps) { return StepsFrom(0, steps) + "dump\n"; }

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

class CompareResume : public testing::KilledSessionFixture {};

TEST_F(CompareResume, ADoubleUpCutOffAnywhereComesBackAndEndsAsTheUninterruptedRound) {
  const std::vector<Json> whole =
      Session(StepsFrom(0, kStakedRoundSteps.size()) + "dump\n", OtherFolder("whole"));
  ASSERT_EQ(whole.size(), 1u);
  const Json& ended = whole[0];
  ASSERT_EQ(Coins(ended), 1120);

  struct Kill {
    const char* where;
    std::size_t steps;
    const char* flow;  // the double-up's at the kill, or the poker screen's once handed back
  };
  const Kill kKills[] = {
      {"level 1, its row dealt", 2, "PA_SltCompare"},
      {"level 2, its row being dealt", 3, "Ini_5Card"},
      {"level 2, its card revealed", 4, "PA_CkCompare"},
      {"level 2, its guess won", 5, "PA_ShowAdd"},
      {"level 2, its win counting in", 6, "PA_DoAdd"},
      {"handed back, its stake counting in", 7, "PA_ShowWin"},
  };
  for (const Kill& kill : kKills) {
    SCOPED_TRACE(kill.where);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const Json cut = Session(CutAfter(kill.steps)).at(0);
    const Json& flows = cut["flows"];
    ASSERT_EQ(flows.value("Cs_ComPareUI", flows["Play5PK"]), kill.flow);
    ASSERT_TRUE(cut["store"].contains("Round_5PK"));
    const fs::path left = OtherFolder("left");
    fs::copy(folder_ / "settings.json", left / "settings.json");

    const std::vector<Json> resumed =
        Session(kReopenToCompare + StepsFrom(kill.steps, kStakedRoundSteps.size()) + "dump\n");
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_EQ(Coins(resumed[0]), Coins(cut));
    for (const char* field : {"Lv", "c_inx", "Img_Card", "Img_BigCard"}) {
      EXPECT_EQ(ComparePanel(resumed[0]).value(field, Json()),
                ComparePanel(cut).value(field, Json()))
          << field;
    }
    EXPECT_EQ(WithoutVisit(resumed[1]["store"]), WithoutVisit(ended["store"]))
        << "the same balance, history and counts";
    EXPECT_EQ(Coins(resumed[1]), Coins(ended));

    Session(kReopenToCompare, left, Ending::kLeaving);
    const Json settled = StoreIn(left);
    EXPECT_EQ(settled["DuVi01_Credit"], KeptCredits(cut)) << "kept as leaving settles it";
    EXPECT_FALSE(settled.contains("Round_5PK"));
  }
}

TEST_F(CompareResume, AKeptDoubleUpThatCannotBeTakenUpIsSettledAndKeptAside) {
  const Json kept =
      Json::parse(Session(CutAfter(5)).at(0)["store"]["Round_5PK"].get<std::string>());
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
