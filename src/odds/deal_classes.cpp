#include "odds/deal_classes.h"

#include <algorithm>

#include "odds/card_index.h"

namespace pa::odds {
namespace {

// Candidates: ranks ascending, suits ascending within a rank, and each suit no higher than
// one above the highest used so far. The least deal of every class is among them (its first
// new suit can always be renamed to the next unused one), so keeping the candidates that are
// the least of their class gives each class once.
void Extend(std::array<int, 5>& cards, int placed, int top_suit, std::vector<DealClass>& out) {
  if (placed == kHandCards) {
    // The class holds as many deals as there are renamings over those that leave the deal
    // as it is (orbit and stabiliser).
    int unchanged = 0;
    for (const auto& perm : SuitRenamings()) {
      const auto image = RenameSuits(cards, perm);
      if (image < cards) return;  // not the least of its class
      if (image == cards) ++unchanged;
    }
    out.push_back({cards, static_cast<std::int32_t>(SuitRenamings().size()) / unchanged});
    return;
  }
  const int last = placed == 0 ? -1 : cards[static_cast<std::size_t>(placed - 1)];
  for (int rank = placed == 0 ? 0 : last / 4; rank < 13; ++rank) {
    const int lowest_suit = placed > 0 && rank == last / 4 ? last % 4 + 1 : 0;
    for (int suit = lowest_suit; suit <= std::min(3, top_suit + 1); ++suit) {
      cards[static_cast<std::size_t>(placed)] = rank * 4 + suit;
      Extend(cards, placed + 1, std::max(top_suit, suit), out);
    }
  }
}

}  // namespace

const std::array<std::array<int, 4>, 24>& SuitRenamings() {
  static const auto renamings = [] {
    std::array<std::array<int, 4>, 24> all{};
    std::array<int, 4> perm = {0, 1, 2, 3};
    for (auto& entry : all) {
      entry = perm;
      std::next_permutation(perm.begin(), perm.end());
    }
    return all;
  }();
  return renamings;
}

std::array<int, 5> RenameSuits(const std::array<int, 5>& cards, const std::array<int, 4>& perm) {
  std::array<int, 5> renamed;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    renamed[i] = cards[i] / 4 * 4 + perm[static_cast<std::size_t>(cards[i] % 4)];
  }
  std::sort(renamed.begin(), renamed.end());
  return renamed;
}

void AddDealClassesFrom(int rank, std::vector<DealClass>& classes) {
  // A least deal's lowest card has the first suit.
  std::array<int, 5> cards{};
  cards[0] = rank * 4;
  Extend(cards, 1, 0, classes);
}

std::vector<DealClass> DealClasses() {
  std::vector<DealClass> classes;
  classes.reserve(kDealClassCount);
  for (int rank = 0; rank < kRanks; ++rank) AddDealClassesFrom(rank, classes);
  return classes;
}

}  // namespace pa::odds
