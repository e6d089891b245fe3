/*
 * Builds tables of how many five-card hands contain each small set of cards, split by hand type.
 * Only the four-card table comes from classifying hands, either set by set or hand by hand, and
 * both ways give the same counts. SumDown then derives each smaller table from the one a card
 * larger, so the four-card table must be complete before it runs. SetIndex gives a set's place in
 * the tables, and Of reads the entries back in one common type.
 */
#include "odds/subset_type_counts.h"

#include <algorithm>
#include <span>
#include <utility>

#include "odds/card_index.h"
#include "odds/parallel.h"

namespace pa::odds {
namespace {

// The ascending set with one more card.
template <std::size_t N>
std::array<int, N + 1> With(const std::array<int, N>& set, int card) {
  std::array<int, N + 1> bigger;
  std::size_t j = 0;
  for (std::size_t i = 0; i < N; ++i) {
    // Until card is placed, j equals i; afterwards j is one ahead, so card goes in once. {3, 8,
    // 20} with 10 gives {3, 8, 10, 20}. The card must not be in the set already.
    if (set[i] > card && j == i) bigger[j++] = card;
    bigger[j++] = set[i];
  }
  if (j == N) bigger[N] = card;
  return bigger;
}

bool Holds(std::span<const int> set, int card) {
  return std::find(set.begin(), set.end(), card) != set.end();
}

// Calls visit(set) for every ascending K-card set whose highest card is top.
template <std::size_t K, class Visit>
void ForEachSetTopped(int top, Visit&& visit) {
  std::array<int, K> set{};
  set[K - 1] = top;
  const auto fill = [&](auto& self, std::size_t at, int below) -> void {
    // The index is unsigned, so going below place 0 wraps to this value, and the set is full. A
    // one-card set starts here, as K - 2 wraps too.
    if (at == static_cast<std::size_t>(-1)) {
      visit(std::as_const(set));
      return;
    }
    // Starting at the place's own number leaves enough smaller cards for the places below it. With
    // K = 4 and top = 3 the only set is {0, 1, 2, 3}.
    for (int card = static_cast<int>(at); card < below; ++card) {
      set[at] = card;
      self(self, at - 1, card);
    }
  };
  fill(fill, K - 2, top);
}

// Sums over the one-card extensions of every K-card set; each hand containing the set is met
// 5 - K times that way.
template <std::size_t K, class Bigger, class Smaller>
void SumDownTo(const std::vector<Bigger>& bigger, std::vector<Smaller>& smaller) {
  const auto add = [&](const std::array<int, K>& set) {
    TypeCounts sum{};
    for (int card = 0; card < kDeckCards; ++card) {
      if (Holds(set, card)) continue;
      const auto& counts = bigger[static_cast<std::size_t>(SetIndex(With(set, card)))];
      for (int t = 0; t < kHandTypes; ++t)
        sum[static_cast<std::size_t>(t)] += counts[static_cast<std::size_t>(t)];
    }
    auto& out = smaller[static_cast<std::size_t>(SetIndex(set))];
    for (int t = 0; t < kHandTypes; ++t) {
      // The division is exact. For two cards, 50 extensions with 1176 hands each sum to 58800 over
      // the types, and 58800 / 3 = 19600 hands.
      out[static_cast<std::size_t>(t)] = static_cast<typename Smaller::value_type>(
          sum[static_cast<std::size_t>(t)] / (5 - static_cast<int>(K)));
    }
  };
  smaller.assign(static_cast<std::size_t>(Choose(kDeckCards, K)), {});
  for (int top = static_cast<int>(K) - 1; top < kDeckCards; ++top) ForEachSetTopped<K>(top, add);
}

}  // namespace

SubsetTypeCounts::SubsetTypeCounts(const PokerRule& rule, int threads) : SubsetTypeCounts(rule) {
  if (WorkersRunning(threads) == 1) {
    CountEveryHandOnce();
  } else {
    // The largest tops first: they have the most sets.
    ParallelPieces(threads, kHighestTop - kLowestTop + 1, 1,
                   [&](int, std::size_t begin, std::size_t) {
                     // Pieces are single tops, counted down: begin 0 is card 51 with 20825 sets,
                     // while the last one, top 3, has one set.
                     CountFourCardSets(kHighestTop - static_cast<int>(begin));
                   });
  }
  SumDown();
}

// The entries start at zero, which both ways of counting rely on because they only add.
SubsetTypeCounts::SubsetTypeCounts(const PokerRule& rule)
    : rule_(rule), four_(static_cast<std::size_t>(Choose(kDeckCards, 4))) {}

void SubsetTypeCounts::CountFourCardSets(int top) {
  // Classify the 48 hands completing each set. The sets topped by one card have neighbouring
  // numbers, so steps of different tops write apart.
  ForEachSetTopped<4>(top, [&](const std::array<int, 4>& set) {
    auto& counts = four_[static_cast<std::size_t>(SetIndex(set))];
    for (int card = 0; card < kDeckCards; ++card) {
      if (Holds(set, card)) continue;
      ++counts[static_cast<std::size_t>(HandTypeOf(rule_, With(set, card)))];
    }
  });
}

void SubsetTypeCounts::CountEveryHandOnce() {
  for (int top = kHandCards - 1; top < kDeckCards; ++top) {
    ForEachSetTopped<kHandCards>(top, [&](const std::array<int, kHandCards>& hand) {
      const auto type = static_cast<std::size_t>(HandTypeOf(rule_, hand));
      // Dropping one card keeps the other four ascending: {1, 5, 9, 20, 33} without place 2 is {1,
      // 5} followed by {20, 33}.
      for (std::size_t left_out = 0; left_out < hand.size(); ++left_out) {
        std::array<int, 4> set;
        std::copy(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(left_out), set.begin());
        std::copy(hand.begin() + static_cast<std::ptrdiff_t>(left_out) + 1, hand.end(),
                  set.begin() + static_cast<std::ptrdiff_t>(left_out));
        ++four_[static_cast<std::size_t>(SetIndex(set))][type];
      }
    });
  }
}

void SubsetTypeCounts::SumDown() {
  SumDownTo<3>(four_, three_);
  SumDownTo<2>(three_, two_);
  SumDownTo<1>(two_, one_);
  none_ = {};
  for (int card = 0; card < kDeckCards; ++card) {
    for (int t = 0; t < kHandTypes; ++t) {
      // A one-card set's index is taken to be the card itself.
      none_[static_cast<std::size_t>(t)] +=
          one_[static_cast<std::size_t>(card)][static_cast<std::size_t>(t)];
    }
  }
  // Each hand was met once for each of its five cards. The sums reach 12994800 over the types,
  // which fits 32 bits, and leave 2598960 hands.
  for (auto& count : none_) count /= 5;
}

TypeCounts SubsetTypeCounts::Of(const int* ascending, int size) const {
  const auto index =
      static_cast<std::size_t>(SetIndex({ascending, static_cast<std::size_t>(size)}));
  TypeCounts counts{};
  const auto copy = [&](const auto& from) { std::copy(from.begin(), from.end(), counts.begin()); };
  switch (size) {
    case 4:
      copy(four_[index]);
      break;
    case 3:
      copy(three_[index]);
      break;
    case 2:
      copy(two_[index]);
      break;
    case 1:
      copy(one_[index]);
      break;
    default:
      // The empty set lies in every hand, so size 0 gets the counts of the whole deck.
      counts = none_;
  }
  return counts;
}

}  // namespace pa::odds
