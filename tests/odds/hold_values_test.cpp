// The value of every hold of a deal, against a plain walk over every draw to every hold.
#include "odds/hold_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "odds/card_text.h"
#include "odds/wide_int.h"

namespace pa::odds {
namespace {

std::array<int, 5> Deal(const std::string& words) {
  const std::vector<int> cards = ParseCards(words).value();
  std::array<int, 5> deal{};
  std::copy(cards.begin(), cards.end(), deal.begin());
  return deal;
}

// Every draw to the hold, one by one: the kept cards in their places, the others filled from
// the 47 unseen cards in every way.
HoldValue WalkEveryDraw(const PokerRule& rule, const std::array<int, 5>& deal, int hold) {
  std::vector<int> unseen;
  for (int card = 0; card < kDeckCards; ++card) {
    if (std::find(deal.begin(), deal.end(), card) == deal.end()) unseen.push_back(card);
  }
  HoldValue walked;
  walked.hold = hold;
  walked.draws = 0;
  std::array<int, 5> hand = deal;
  const auto fill = [&](auto& self, int place, std::size_t from) -> void {
    while (place < kHandCards && ((hold >> place) & 1)) ++place;
    if (place == kHandCards) {
      const int type = HandTypeOf(rule, hand);
      ++walked.final_types[static_cast<std::size_t>(type)];
      walked.pay += PayOf(rule, type);
      ++walked.draws;
      return;
    }
    for (std::size_t i = from; i < unseen.size(); ++i) {
      hand[static_cast<std::size_t>(place)] = unseen[i];
      self(self, place + 1, i + 1);
    }
  };
  fill(fill, 0, 0);
  return walked;
}

PokerRule Rule(PayTable rates, int pair_from) {
  PokerRule rule;
  rule.rates = rates;
  rule.pair_from = pair_from;
  return rule;
}

const HoldAdvisor& AdvisorFor(const PokerRule& rule) {
  static std::map<std::pair<PayTable, int>, HoldAdvisor> advisors;
  const auto key = std::make_pair(rule.rates, rule.pair_from);
  return advisors.try_emplace(key, rule).first->second;
}

TEST(HoldValues, EveryHoldMatchesAWalkOverEveryDraw) {
  const PokerRule machine;
  const PokerRule jacks = Rule({1, 2, 3, 4, 6, 9, 25, 50, 800}, 11);
  const PokerRule deuces = Rule({1, 1, 3, 5, 7, 9, 30, 60, 500}, 2);
  const PokerRule aces = Rule({2, 3, 4, 5, 6, 8, 20, 40, 250}, 1);
  struct Case {
    const char* what;
    const PokerRule& rule;
    const char* deal;  // in the order a player sees it, not sorted
  };
  const Case cases[] = {
      {"a pat royal", machine, "Ks Ts As Qs Js"},
      {"four to a royal with a pair", machine, "Kh Th Kd Qh Jh"},
      {"four to a royal with a pair, Jacks or better", jacks, "Kh Th Kd Qh Jh"},
      {"three to a flush", machine, "Kd 5s 7d 9c 2d"},
      {"garbage", machine, "9h 2c Js 5d 3c"},
      {"a low pair", machine, "4c Ks 4d 9h 2c"},
      {"a low pair that pays from 2s", deuces, "4c Ks 4d 9h 2c"},
      {"a low pair, Aces only", aces, "4c Ks 4d 9h Ac"},
      {"two pairs and three to a flush", machine, "Jh Jd Qh 7d 7h"},
      {"two pairs and three to a flush, Jacks or better", jacks, "Jh Jd Qh 7d 7h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::array<int, 5> deal = Deal(c.deal);
    const std::optional<HoldValues> values = AdvisorFor(c.rule).ValuesOf(deal);
    ASSERT_TRUE(values);
    std::array<bool, kHolds> seen{};
    for (std::size_t i = 0; i < values->size(); ++i) {
      const HoldValue& got = (*values)[i];
      ASSERT_TRUE(got.hold >= 0 && got.hold < kHolds && !seen[static_cast<std::size_t>(got.hold)]);
      seen[static_cast<std::size_t>(got.hold)] = true;
      const HoldValue walked = WalkEveryDraw(c.rule, deal, got.hold);
      EXPECT_EQ(got.final_types, walked.final_types) << "hold " << got.hold;
      EXPECT_EQ(got.pay, walked.pay) << "hold " << got.hold;
      EXPECT_EQ(got.draws, walked.draws) << "hold " << got.hold;
      if (i > 0) {
        const HoldValue& before = (*values)[i - 1];
        EXPECT_GE(Int128{before.pay} * got.draws, Int128{got.pay} * before.draws) << i;
      }
    }
  }
}

TEST(HoldValues, ThePatRoyalIsKeptAndTheValuesReadExactly) {
  const HoldValues values = *AdvisorFor(PokerRule{}).ValuesOf(Deal("Ks Ts As Qs Js"));
  EXPECT_EQ(values[0].hold, 31);
  EXPECT_EQ(values[0].ValueText(10), "100.0000000000");
  EXPECT_EQ(values[0].FractionText(), "100/1");
  // Next best, the royal broken for the straight flush draw: a thrown card is never drawn
  // again: 9s makes a straight flush, 7 spades a flush, 3 nines and 3 Aces a straight and
  // 12 cards a paying pair (20 + 35 + 24 + 12).
  const HoldValue& kept_four = values[1];
  EXPECT_EQ(kept_four.hold, 0b11011);
  EXPECT_EQ(kept_four.final_types[9], 0);
  EXPECT_EQ(kept_four.FractionText(), "91/47");
  EXPECT_EQ(CostText(values[0], values[0], 4), "0.0000");
  EXPECT_EQ(CostText(values[0], kept_four, 10), "98.0638297872");  // 100 - 91/47
}

TEST(HoldValues, HoldsOfEqualValueKeepTheLowerHoldNumberFirst) {
  // Swapping spades and hearts maps the deal on itself, so either King alone is worth the
  // same: the first of them in the deal's order comes first.
  const HoldValues values = *AdvisorFor(PokerRule{}).ValuesOf(Deal("2c Ks 4d 9c Kh"));
  const auto at = [&](int hold) {
    return std::find_if(values.begin(), values.end(),
                        [&](const HoldValue& v) { return v.hold == hold; }) -
           values.begin();
  };
  EXPECT_EQ(at(0b00010) + 1, at(0b10000));
}

TEST(HoldValues, CardsThatAreNoDealGetNothing) {
  const HoldAdvisor& advisor = AdvisorFor(PokerRule{});
  const std::array<int, 5> wrong[] = {
      {0, 1, 2, 3, 3}, {51, 51, 51, 51, 51}, {0, 1, 2, 3, 52}, {-1, 1, 2, 3, 4}};
  for (const auto& cards : wrong) EXPECT_FALSE(advisor.ValuesOf(cards)) << cards[4];
}

}  // namespace
}  // namespace pa::odds
