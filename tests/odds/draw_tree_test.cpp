// Walking every path of a rule's draws: each path once, with its chance.
#include "odds/draw_tree.h"

#include <gtest/gtest.h>

#include <map>

namespace pa::odds {
namespace {

// A die, and a coin only after a six: paths 1..5 at 1/6 each, (6, 0) and (6, 1) at 1/12.
std::pair<int, int> DieThenCoin(RandomSource& random) {
  const int die = random.Range(1, 7);
  return {die, die == 6 ? random.Range(0, 2) : -1};
}

TEST(DrawTree, WalksEveryPathOnceWithItsChance) {
  DrawTree tree;
  std::map<std::pair<int, int>, double> chance;
  do {
    tree.StartPass();
    const auto path = DieThenCoin(tree);
    chance[path] += tree.Probability();
  } while (tree.Next());
  ASSERT_EQ(chance.size(), 7u);
  EXPECT_DOUBLE_EQ(chance[std::pair(3, -1)], 1.0 / 6);
  EXPECT_DOUBLE_EQ(chance[std::pair(6, 1)], 1.0 / 12);
}

TEST(DrawTree, FixedFirstDrawsAndADepthLimit) {
  DrawTree fixed({6});
  std::map<std::pair<int, int>, double> chance;
  do {
    fixed.StartPass();
    const auto path = DieThenCoin(fixed);
    chance[path] += fixed.Probability();
  } while (fixed.Next());
  EXPECT_EQ(chance.size(), 2u);
  EXPECT_DOUBLE_EQ(chance[std::pair(6, 0)], 0.5);
  EXPECT_FALSE(fixed.Misfit());

  DrawTree shallow({}, 1);  // the coin is not branched: it always shows 0
  int paths = 0;
  do {
    shallow.StartPass();
    EXPECT_NE(DieThenCoin(shallow).second, 1);
    ++paths;
  } while (shallow.Next());
  EXPECT_EQ(paths, 6);

  DrawTree misfit({9});
  misfit.StartPass();
  DieThenCoin(misfit);
  EXPECT_TRUE(misfit.Misfit());
}

}  // namespace
}  // namespace pa::odds
