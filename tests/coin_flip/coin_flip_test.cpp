// A third machine, registered by the tests alone, comes to the lobby, the keys, the statistics
// page, the state dump and the soak from its descriptor, and the game itself never shows it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "coin_flip/coin_flip_machine.h"
#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/soak_session.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

// The fixed seed makes the draws repeat from run to run. A caller can pass its own list to leave
// the extra machine out.
GameOptions CoinFlipOptions(Machines machines = coin_flip::WithCoinFlip()) {
  GameOptions options;
  options.seed = 3;
  options.open_start_screen = true;
  options.machines = std::move(machines);
  return options;
}

// Runs script lines; the dumps they made, or the first failing line with its error.
std::vector<Json> Play(HeadlessApp& app, std::initializer_list<const char*> lines) {
  std::ostringstream out;
  ScriptContext context{app, out};
  for (const char* line : lines) {
    // RunScriptLine returns an error only when the line fails, so an empty result means success.
    if (auto error = RunScriptLine(context, line)) {
      ADD_FAILURE() << line << ": " << *error;
      break;
    }
  }
  // Each dump is one line of JSON. After a failed line only the earlier dumps are here, so callers
  // assert the count or use at(), which throws when there are too few.
  std::vector<Json> dumps;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) dumps.push_back(Json::parse(line));
  return dumps;
}

// A button that isn't found gives a default Rect instead of a null access.
Rect ButtonRect(HeadlessApp& app, const char* handler) {
  const GameObject* object = app.GetScene().Find(handler);
  return object != nullptr ? object->WorldRect() : Rect{};
}

TEST(CoinFlipMachine, TakesItsPlaceOnTheLobbyBelowTheOthersOnlyWhereRegistered) {
  HeadlessApp app(CoinFlipOptions());
  const Json lobby = Play(app, {"until screen MyGameLobby 40", "dump"}).at(0);
  EXPECT_EQ(lobby["buttons"]["BTN_PlayCoinFlip"], true);
  // Top to bottom in the order of the list, each clear of the next and of the video button.
  const char* column[] = {"BTN_PlayDuVi01", "BTN_Play5PK", "BTN_PlayCoinFlip", "BTN_AdsCoins"};
  // Four names make three neighbouring pairs. Heights grow upwards, so the bottom edge of the
  // upper button, its centre less half its height, must lie strictly above the top edge of the
  // next; buttons that merely touch fail too.
  for (int i = 0; i + 1 < 4; ++i) {
    const Rect upper = ButtonRect(app, column[i]), lower = ButtonRect(app, column[i + 1]);
    EXPECT_GT(upper.center.y - upper.size.y / 2, lower.center.y + lower.size.y / 2)
        << column[i] << " overlaps " << column[i + 1];
  }

  // The counterpart: an app given an empty list still reaches its lobby, but without this
  // machine's button.
  HeadlessApp game(CoinFlipOptions({}));
  EXPECT_FALSE(Play(game, {"until screen MyGameLobby 40", "dump"})
                   .at(0)["buttons"]
                   .contains("BTN_PlayCoinFlip"));
}

// Plays three rounds by key, heads, tails and heads, then dumps the machine's screen, the lobby
// after leaving and the statistics page.
TEST(CoinFlipMachine, PlaysByItsKeysAndShowsItsRoundsInTheStatistics) {
  HeadlessApp app(CoinFlipOptions());
  const std::vector<Json> dumps = Play(app, {
                                                "until screen MyGameLobby 40",
                                                "press BTN_PlayCoinFlip",
                                                "until screen CoinFlip 1",
                                                "key space",
                                                "key t",
                                                "key enter",
                                                "key m",
                                                "dump",
                                                "key escape",
                                                "until screen MyGameLobby 1",
                                                "dump",
                                                "press BTN_Stats",
                                                "frames 1",
                                                "dump",
                                            });
  ASSERT_EQ(dumps.size(), 3u);
  const Json& played = dumps[0];
  EXPECT_EQ(played["flows"]["CoinFlip"], "Flip3");
  EXPECT_TRUE(played["audio_paused"]);
  const std::int32_t coins = played["credits"]["GsData"]["MyCoins"];
  // Holds whichever sides are drawn: three stakes take 1000 to 970, and each right guess adds 20,
  // so the balance is 970, 990, 1010 or 1030 and the difference is a multiple of 20.
  EXPECT_EQ((coins - (1000 - 3 * coin_flip::CoinFlip::kStake)) % coin_flip::CoinFlip::kPay, 0);
  EXPECT_EQ(played["labels"]["Txt_CoinCredit"], std::to_string(coins));
  EXPECT_EQ(played["beside"]["title"], "Coin Flip");
  // The rows stand in side order, so the index of the single lit row equals the side that came
  // last.
  EXPECT_EQ(played["beside"]["lit"], Json::array({played["coin_flip"]["LastSide"]}));
  EXPECT_EQ(dumps[1]["labels"]["Txt_MyCoin"], std::to_string(coins));  // left as shown

  const Json& labels = dumps[2]["labels"];
  EXPECT_EQ(labels["Txt_CoinRounds"], "3");
  EXPECT_EQ(labels["Txt_CoinStaked"], "30");
  // How the three flips divide between heads and tails depends on the draw. Only the sum is
  // certain, since a flip counts exactly one kind.
  EXPECT_EQ(std::stoi(labels["Txt_CoinKinds[0]"].get<std::string>()) +
                std::stoi(labels["Txt_CoinKinds[1]"].get<std::string>()),
            3);
  EXPECT_EQ(labels["Txt_MaLiRounds"], "0");  // the other machines keep their rows
  EXPECT_EQ(labels["Txt_5PKRounds"], "0");

  // Its keys are its own: the other machines' mean nothing on its screen.
  std::ostringstream out;
  // Lines are run directly here, because Play would report the expected error as a test failure.
  ScriptContext context{app, out};
  ASSERT_FALSE(RunScriptLine(context, "key escape"));
  ASSERT_FALSE(RunScriptLine(context, "press BTN_PlayCoinFlip"));
  ASSERT_FALSE(RunScriptLine(context, "until screen CoinFlip 1"));
  // The descriptor binds no "b", so the key has to be refused with an error that names this
  // screen.
  const auto bet_all = RunScriptLine(context, "key b");
  ASSERT_TRUE(bet_all);
  EXPECT_EQ(*bet_all, "key b does nothing on CoinFlip");
}

// Its rounds come to the history page through its descriptor, after the other machines'.
TEST(CoinFlipMachine, ItsRoundsShowOnTheHistoryPage) {
  HeadlessApp app(CoinFlipOptions());
  const std::vector<Json> dumps = Play(app, {
                                                "until screen MyGameLobby 40",
                                                "press BTN_PlayCoinFlip",
                                                "until screen CoinFlip 1",
                                                "key space",
                                                "key t",
                                                "dump",
                                                "key escape",
                                                "until screen MyGameLobby 1",
                                                "press BTN_Stats",
                                                "frames 1",
                                                "press BTN_StatsHistory",
                                                "frames 1",
                                                "press BTN_HistoryMachine",
                                                "press BTN_HistoryMachine",
                                                "dump",
                                            });
  ASSERT_EQ(dumps.size(), 2u);
  // The dump was taken after the second flip, so this is the side of the round that the page,
  // newest first, shows as Round 1.
  const int side = dumps[0]["coin_flip"]["LastSide"];  // of the guess on tails
  const Json& page = dumps[1];
  // Two presses of BTN_HistoryMachine step past the other machines to this one.
  EXPECT_EQ(page["labels"]["Txt_HistoryMachine"], "Coin Flip");
  EXPECT_EQ(page["history"]["page"]["machine"], "CoinFlip");
  EXPECT_EQ(page["history"]["rounds"]["CoinFlip"].size(), 2u);
  EXPECT_EQ(page["labels"]["Txt_HistoryRound"], "Round 1 of 2, newest first");
  // The win shown is the whole pay, 20 on a stake of 10, not the gain of 10.
  EXPECT_EQ(page["labels"]["Txt_HistoryLine[0]"],
            std::string("Stake 10 · Win ") + (side == 1 ? "20" : "0"));
  // The guess is fixed by the last key pressed, "t"; only the side that came depends on the draw.
  // FlipLines makes this text from the kept record.
  EXPECT_EQ(page["labels"]["Txt_HistoryLine[1]"],
            std::string("Guess Tails · came ") + (side == 1 ? "Tails" : "Heads"));
}

// Its figures are typed in the store as the others are: one of the wrong type starts afresh.
TEST(CoinFlipMachine, AStoredFigureOfTheWrongTypeIsSetAside) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pa-coin-flip-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // app reads it. The valid credit beside the bad figure shows that only the bad one is dropped.
  std::ofstream(folder / "settings.json")
      << R"({"DuVi01_Credit": 500, "Stats_Coin_Rounds": "many"})";
  GameOptions options = CoinFlipOptions();
  options.settings_file = folder / "settings.json";
  {
    // The inner block ends the app before its folder is removed.
    HeadlessApp app(options);
    EXPECT_EQ(app.Store().GetString("Stats_Coin_Rounds"), "");  // kept, it would read "many"
    // The fallback -1 differs from 500, so a lost balance couldn't pass unnoticed.
    EXPECT_EQ(app.Store().GetInt("DuVi01_Credit", -1), 500);
  }
  std::filesystem::remove_all(folder);
}

TEST(CoinFlipMachine, ASoakPlaysItAndKeepsItsLedger) {
  HeadlessApp app(CoinFlipOptions());
  std::ostringstream replay;
  const SoakReport report = RunSoak(app, {60000, 4}, replay);
  EXPECT_EQ(report.finding, std::nullopt);
  // A soak without findings would prove little if it never came here, so the replay text must show
  // that the machine was opened and a guess button pressed. Either button will do.
  EXPECT_NE(replay.str().find("press BTN_PlayCoinFlip"), std::string::npos);
  const bool flipped = replay.str().find("press BTN_Heads") != std::string::npos ||
                       replay.str().find("press BTN_Tails") != std::string::npos;
  EXPECT_TRUE(flipped);
}

}  // namespace
}  // namespace pa
