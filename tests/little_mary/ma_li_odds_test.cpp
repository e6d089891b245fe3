/*
 * Checks the result draw statistically and pins its exact totals. TallyResultDraws runs two
 * million results, whose lamp counts are held against the shares in MaLiStatedOdds; a second test
 * checks those shares themselves. GoldenRounds then plays draw and payout together for 200,000
 * rounds. The countdowns carry over from round to round in the shared record, so a long run is one
 * continuous game and its totals depend on the seed and on the order of the draws.
 */
#include "little_mary/ma_li_odds.h"

#include <numeric>

#include "little_mary/ma_li_fixture.h"
#include "platform/record_set.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

// Like MaLiRules, but with a real generator. Googletest builds a new fixture for each test, so
// every test starts again from the same seed, whichever tests ran before it.
class MaLiSeeded : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game

  Pcg32Random random_{20240607};
  SettingsStore store_;
  // Declared after random_ and store_, whose addresses it takes, so that it is built after them
  // and destroyed before them.
  ScopedServices services_{{nullptr, &random_, &store_}};
};

TEST_F(MaLiSeeded, LongRunMatchesTheStatedOddsAndTheCountdownBounds) {
  const ResultDrawCounts c = TallyResultDraws(2'000'000);
  ASSERT_EQ(c.draws, 2'000'000);
  EXPECT_EQ(c.big_bars + c.small_bars + c.trains + c.ordinary, c.draws);

  // Lamps 0 and 23 never come from an ordinary result; the other 22 lamps by chi-square
  // against the stated shares (21 degrees of freedom; 46.8 is the 0.1 % critical value).
  EXPECT_EQ(c.lamps_ordinary[0], 0);
  EXPECT_EQ(c.lamps_ordinary[23], 0);
  double chi = 0;
  // Lamps 0 and 23 stay out of the sum: their expected count is zero, and the division below would
  // fail on it.
  for (std::size_t lamp = 1; lamp < 23; ++lamp) {
    const double expected =
        static_cast<double>(c.ordinary) * MaLiStatedOdds::kOrdinaryLampPercent[lamp] / 100;
    const double diff = static_cast<double>(c.lamps_ordinary[lamp]) - expected;
    chi += diff * diff / expected;
  }
  EXPECT_LT(chi, 46.8);

  // In two million draws each countdown runs out at its longest many times over.
  EXPECT_EQ(c.longest_between_big_bars, 69);
  EXPECT_EQ(c.longest_between_small_bars, 59);
  // The reload is 15 to 44, but 38 of the 200 first draws bring a train early. A full countdown is
  // therefore rare, and a band is checked instead of one value.
  EXPECT_LE(c.longest_ordinary_between_trains, 44);
  EXPECT_GE(c.longest_ordinary_between_trains, 35);
}

TEST(MaLiStatedOdds, OrdinaryLampSharesAddUpAndMatchTheRoundedFigures) {
  const auto& p = MaLiStatedOdds::kOrdinaryLampPercent;
  EXPECT_NEAR(std::accumulate(p.begin(), p.end(), 0.0), 100.0, 1e-9);
  const struct {
    std::int32_t lamp;
    double percent;
  } rounded[] = {{2, 9.26},  {3, 3.72}, {4, 4.09},  {16, 3.09}, {1, 2.40},
                 {12, 2.09}, {6, 1.09}, {11, 1.09}, {0, 0},     {23, 0}};
  for (const auto& r : rounded) {
    EXPECT_NEAR(p[static_cast<std::size_t>(r.lamp)], r.percent, 0.005) << "lamp " << r.lamp;
  }
}

// Pins the whole rule set end to end: any change to the odds, the countdowns, the payouts or
// the order in which random draws are taken changes these totals.
TEST_F(MaLiSeeded, GoldenRounds) {
  const Bets bet = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::int32_t total_bet = 36;
  std::int64_t total_win = 0;
  std::int64_t send_lights = 0;
  std::int64_t trains = 0;
  std::int64_t once_more = 0;
  std::array<std::int64_t, 24> lamps{};
  std::array<std::int64_t, 3> rate_a{};
  std::array<std::int64_t, 3> rate_b{};
  for (int round = 0; round < 200'000; ++round) {
    // The stake is not taken from MyCoins here, so the balance check passes in all rounds.
    ASSERT_TRUE(GetSoloGameResult(MaLiData01::Get().round, MaLiData01::Get().MyCoins, total_bet,
                                  GameRandom()));
    // GetWinScore also fills in R_WinScore, so it has to run before the win is added. Send lights
    // are not part of that win and are added one by one below.
    if (GetWinScore(MaLiData01::Get().round, bet) > 0) ++once_more;
    total_win += MaLiData01::Get().round.R_WinScore;
    for (std::int32_t offset : MaLiData01::Get().round.SendLight_N) {
      total_win +=
          Get_SendWin(MaLiData01::Get().round, bet,
                      MaLiData01::SendLightTarget(MaLiData01::Get().round.R_LightNum, offset));
      ++send_lights;
    }
    ++lamps[static_cast<std::size_t>(MaLiData01::Get().round.R_LightNum)];
    if (MaLiData01::Get().round.IsTrainLight) ++trains;
    ++rate_a[static_cast<std::size_t>(MaLiData01::Get().round.R_Rate_a)];
    ++rate_b[static_cast<std::size_t>(MaLiData01::Get().round.R_Rate_b)];
  }
  EXPECT_EQ(total_win, 90'728'913);
  EXPECT_EQ(send_lights, 84'597);
  EXPECT_EQ(trains, 37'482);
  // Equals the stops on lamps 6 and 18 in the list below: 1580 + 1619 = 3199.
  EXPECT_EQ(once_more, 3'199);
  EXPECT_EQ(lamps, (std::array<std::int64_t, 24>{
                       7452, 3463, 19814, 5508, 6149, 19973, 1580, 3621, 19825, 5518, 5459, 1609,
                       3093, 3508, 19935, 5460, 4485, 19660, 1619, 3504, 20009, 5520, 5527, 7709}));
  EXPECT_EQ(rate_a, (std::array<std::int64_t, 3>{66'415, 66'492, 67'093}));
  EXPECT_EQ(rate_b, (std::array<std::int64_t, 3>{66'663, 66'471, 66'866}));
  EXPECT_EQ(MaLiData01::Get().round.Bar500_Cnt, 15);
  EXPECT_EQ(MaLiData01::Get().round.Bar100_Cnt, 28);
  EXPECT_EQ(MaLiData01::Get().round.TrainLight_Cnt, 18);
  EXPECT_EQ(store_.GetInt(keys::kTrainLightCnt), 18);
}

}  // namespace
}  // namespace pa
