/*
 * Follows the dumps through one visit to the compare game: closed, opened, a guess revealed, the
 * win collected, closed again. The open flag is a bool in either case, while the game section is
 * discarded JSON before the visit and after it.
 */
#include "poker/compare_dump.h"

#include <gtest/gtest.h>

#include "poker/compare_fixture.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;
using CompareDump = testing::CompareGameFixture;

TEST_F(CompareDump, SectionsShowTheGameOnlyWhileItIsOpen) {
  EXPECT_EQ(DumpCompareOpen(scene_), false);
  EXPECT_TRUE(DumpCompareFlow(scene_).is_discarded());
  EXPECT_TRUE(DumpCompareGame(scene_).is_discarded());

  Open();
  EXPECT_EQ(DumpCompareOpen(scene_), true);
  EXPECT_EQ(DumpCompareFlow(scene_), "Ini_5Card");
  EXPECT_EQ(DumpCompareGame(scene_), Json::parse(R"({"Lv": 1, "c_type": 0, "c_inx": 0,
      "Cmp_WinScore": 0, "Img_Card": ["back0", "back0", "back0", "back0", "back0"],
      "Img_BigCard": "back0"})"));

  ASSERT_TRUE(RunUntil(CompareFlow::kSltCompare));
  Press(BetButton(7));
  // Level 1 compares deck position 5. Value 4 of suit 3 has Num 2 * 13 + 4 = 30, the Img_BigCard
  // expected below.
  Cs_ComPareUI::Shared().AllPa[5] = test::CardRecord(4, 3);
  Press(ui_->Btn_Compare);
  Frame();
  EXPECT_EQ(DumpCompareGame(scene_), Json::parse(R"({"Lv": 1, "c_type": 7, "c_inx": 5,
      "Cmp_WinScore": 200, "Img_Card": [1, 2, 3, 4, 5], "Img_BigCard": 30})"));

  Press(ui_->Btn_Score);
  ASSERT_TRUE(RunUntil(CompareFlow::kIni5Card));
  Press(ui_->Btn_Close);
  Frame();
  EXPECT_EQ(DumpCompareOpen(scene_), false);
  EXPECT_TRUE(DumpCompareGame(scene_).is_discarded());
}

}  // namespace
}  // namespace pa
