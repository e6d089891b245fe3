// In trainer mode a Little Mary win waiting for its choice shows what gambling it is worth at
// the streak level, as the workbench reads the machine's rule.
#include <gmock/gmock.h>

#include "little_mary/ma_li_gamble_value.h"
#include "little_mary/play_ma_li_fixture.h"
#include "odds/little_mary_gamble.h"
#include "platform/label.h"
#include "shell/gs_data.h"
#include "shell/player_settings.h"

namespace pa {
namespace {

using M = MaLiData01;

class PlayMaLiGambleValue : public PlayMaLiScreen {
 protected:
  // Saves the trainer setting and the language before Open, so that the new screen starts with
  // both, then finds the value line among the screen's children.
  void OpenWithTrainer(bool trainer, int language_mode = 1) {
    PlayerSettings settings = PlayerSettings::Load();
    settings.trainer = trainer;
    settings.Save();
    GsData::Get().LanguageMode = language_mode;
    Cs_PlayMaLi_UI& ui = Open();
    value_ = ui.Object().GetComponentInChildren<MaLiGambleValue>();
    ASSERT_NE(value_, nullptr);
  }
  bool LineShown() const { return Shown(&value_->Txt_GambleValue->Object()); }

  MaLiGambleValue* value_ = nullptr;
};

TEST_F(PlayMaLiGambleValue, ShowsTheWorkbenchsValueOfGamblingAtEachStreakLevel) {
  OpenWithTrainer(true);
  EXPECT_FALSE(LineShown());
  WinTen();
  ASSERT_TRUE(LineShown());
  const odds::LittleMaryGamble gamble = odds::ReadLittleMaryGamble();
  ASSERT_FALSE(gamble.error);
  // Covers both ends of the streak and one level between. The level is written straight into the
  // round data, and the line follows it one frame later.
  for (const int level : {0, 3, 10}) {
    SCOPED_TRACE(level);
    M::Get().round.Compare_Lv = level;
    Frames(1);
    const odds::GambleLevel& row = gamble.levels[static_cast<std::size_t>(level)];
    EXPECT_EQ(value_->Txt_GambleValue->Text(),
              MaLiGambleValue::LineFor(10, level, row.return_per_credit, row.win_chance));
  }
  // Checks the wording with fixed numbers, apart from the odds: a win of 10 at 1.1 per credit is
  // worth 11.00, and a chance of 0.55 reads 55.0%.
  EXPECT_EQ(MaLiGambleValue::LineFor(10, 2, 1.1, 0.55),
            "Streak 2: gamble 11.00 vs take 10 (55.0% right)");
  ASSERT_TRUE(Press("MyBTN_WinScore"));
  Frames(1);
  EXPECT_FALSE(LineShown()) << "the win is taken";
}

TEST_F(PlayMaLiGambleValue, SpeaksChineseAndStaysHiddenWithoutTheTrainer) {
  OpenWithTrainer(true, /*language_mode=*/0);
  WinTen();
  EXPECT_THAT(value_->Txt_GambleValue->Text(), ::testing::StartsWith("連勝 0：比大小值 "));
  // The first screen is removed before the second opens, so value_ and ui_ then point at the one
  // without the trainer, where even a waiting win must not bring up the line.
  scene_.Destroy(&ui_->Object());
  Frames(1);
  OpenWithTrainer(false);
  WinTen();
  EXPECT_FALSE(LineShown());
}

}  // namespace
}  // namespace pa
