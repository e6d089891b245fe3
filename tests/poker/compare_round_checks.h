#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene.h"
#include "poker/compare_dump.h"
#include "poker/compare_round.h"

namespace pa::testing {

// The cards the open compare game shows are those its round says: the history row and the
// big card, as the dump names them (a face's Num, "back0" face down).
inline void ExpectShownCards(Scene& scene, const CompareRound& round) {
  const auto dumped = [](std::int32_t num) {
    return num != 0 ? nlohmann::ordered_json(num) : nlohmann::ordered_json("back0");
  };
  const nlohmann::ordered_json game = DumpCompareGame(scene);
  nlohmann::ordered_json row = nlohmann::ordered_json::array();
  for (const std::int32_t num : ShownHistoryRow(round)) row.push_back(dumped(num));
  EXPECT_EQ(game["Img_Card"], row) << StateName(round.Play_PA) << " level " << round.Lv;
  EXPECT_EQ(game["Img_BigCard"], dumped(ShownCompareCard(round)))
      << StateName(round.Play_PA) << " level " << round.Lv;
}

}  // namespace pa::testing
