// The history page over the headless driver: reached from the statistics page, it shows the
// rounds kept before a restart, newest first, a long round over two views, each machine in
// turn, by its buttons and keys, and Close (or Esc) goes back to the statistics page.
#include "lobby/history_page.h"

#include <gmock/gmock.h>

#include "support/sample_rounds.h"
#include "support/script_session.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

class HistoryPageScript : public test::ScriptSession {};

constexpr const char* kToHistory =
    "until screen MyGameLobby 40\npress BTN_Stats\nframes 1\npress BTN_StatsHistory\nframes 1\n";

// The lines the page shows, up to the first empty one.
std::vector<std::string> Lines(const Json& dump) {
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < HistoryPage::kLineRows; ++row) {
    const std::string text = dump["labels"]["Txt_HistoryLine[" + std::to_string(row) + "]"];
    if (text.empty()) break;
    lines.push_back(text);
  }
  return lines;
}

TEST_F(HistoryPageScript, ShowsTheRoundsKeptBeforeARestartNewestFirst) {
  GameOptions english;
  english.language = "en";
  english.open_start_screen = true;
  const Json empty = Run(std::string(kToHistory) + "dump\n", english).at(0);
  EXPECT_EQ(empty["screen"], "HistoryPage");
  EXPECT_EQ(empty["labels"]["Txt_HistoryRound"], "No rounds yet");
  EXPECT_TRUE(Lines(empty).empty());
  EXPECT_EQ(empty["buttons"]["BTN_HistoryOlder"], false);
  RecordPokerRound(test::OneHandPokerRound());
  RecordPokerRound(test::LongestPokerRound());
  RecordMaLiRound(test::PlainMaLiRound());

  const std::vector<Json> dumps = Run(std::string(kToHistory) +
                                          "dump\npress BTN_HistoryMachine\ndump\n"
                                          "press BTN_HistoryOlder\ndump\nkey right\n"
                                          "dump\nkey escape\nframes 1\ndump\n",
                                      english);
  ASSERT_EQ(dumps.size(), 5u);
  const Json& mary = dumps[0];
  EXPECT_EQ(mary["labels"]["Txt_HistoryMachine"], "Little Mary");
  EXPECT_EQ(mary["labels"]["Txt_HistoryRound"], "Round 1 of 1, newest first");
  EXPECT_EQ(
      mary["history"]["page"],
      Json({{"machine", "LittleMary"}, {"round", 1}, {"part", 1}, {"parts", 1}, {"rounds", 1}}));
  std::vector<std::string> expected = {"Stake 6 · Win 200"};
  for (std::string& line : MaLiRoundLines(test::PlainMaLiRound())) expected.push_back(line);
  EXPECT_EQ(Lines(mary), expected);
  EXPECT_EQ(mary["buttons"]["BTN_HistoryOlder"], false);
  EXPECT_EQ(mary["buttons"]["BTN_HistoryNewer"], false);

  // Poker: the newest round is the longest, over two views; then the one before it.
  const Json& newest = dumps[1];
  EXPECT_EQ(newest["labels"]["Txt_HistoryMachine"], "Draw Poker");
  EXPECT_EQ(newest["history"]["rounds"]["Poker"].size(), 2u);
  EXPECT_EQ(newest["history"]["rounds"]["Poker"][0]["detail"],
            Json(ToJson(test::LongestPokerRound())));
  EXPECT_EQ(newest["labels"]["Txt_HistoryRound"], "Round 1 of 2, newest first (1/2)");
  EXPECT_EQ(Lines(newest).size(), HistoryPage::kLineRows);
  EXPECT_EQ(Lines(newest)[0], "Stake 5000000 · Win 0");
  EXPECT_EQ(dumps[2]["labels"]["Txt_HistoryRound"], "Round 1 of 2, newest first (2/2)");
  const Json& older = dumps[3];
  EXPECT_EQ(older["labels"]["Txt_HistoryRound"], "Round 2 of 2, newest first");
  EXPECT_EQ(Lines(older).at(0), "Stake 10 · Win 90");
  EXPECT_EQ(older["buttons"]["BTN_HistoryOlder"], false);
  EXPECT_EQ(older["buttons"]["BTN_HistoryNewer"], true);

  EXPECT_EQ(dumps[4]["screen"], "StatisticsPage");
  EXPECT_EQ(dumps[4]["history"]["page"], nullptr);
}

TEST_F(HistoryPageScript, AWrongStoredListIsSetAsideWhenTheGameStarts) {
  Json stored = Json::array({Json(ToJson(RoundEntry{10, 90, ToJson(test::OneHandPokerRound())})),
                             Json{{"stake", 10}, {"win", 0}, {"detail", {{"bet", "ten"}}}}});
  Store(
      Json{{"DuVi01_Credit", 700}, {"History_5PK", stored.dump()}, {"History_MaLi", "[["}}.dump());
  const Json dump = Run("dump\n").at(0);
  EXPECT_EQ(dump["history"]["rounds"]["Poker"], Json::array({stored[0]}));  // what reads stays
  EXPECT_EQ(dump["history"]["rounds"]["LittleMary"], Json::array());
  EXPECT_FALSE(dump["store"].contains("History_MaLi"));
  EXPECT_EQ(dump["store"]["DuVi01_Credit"], 700);
  std::size_t aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    aside += entry.path().filename().string().starts_with("settings.json.corrupt-");
  }
  EXPECT_EQ(aside, 2u);  // the file as found, once per wrong list
}

}  // namespace
}  // namespace pa
