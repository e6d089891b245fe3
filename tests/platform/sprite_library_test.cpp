/*
 * Checks that a sheet registered with a path and a count yields that many sprites, numbered from
 * 0, and that a single lookup agrees with the whole sheet.
 */
#include "platform/sprite_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log.h"

namespace pa {
namespace {

TEST(SpriteLibrary, ASheetGivesItsSpritesInOrder) {
  SpriteLibrary sprites;
  sprites.Register("5PK/Sprite/cards", 52);
  const auto sheet = sprites.LoadSheet("5PK/Sprite/cards");
  ASSERT_EQ(sheet.size(), 52u);
  EXPECT_EQ(sheet[51], (Sprite{"5PK/Sprite/cards", 51}));
  EXPECT_EQ(sprites.Load("5PK/Sprite/cards", 7), sheet[7]);
}

TEST(SpriteLibrary, MissingSheetsAndIndexesLogAnErrorAndGiveNothing) {
  SpriteLibrary sprites;
  sprites.Register("5PK/Sprite/Playing-Card-Back", 4);
  Log::StartCapture();
  EXPECT_TRUE(sprites.LoadSheet("5PK/Sprite/nothing").empty());
  // Four sprites have the indexes 0 to 3, so 4 is the first one past the end.
  EXPECT_TRUE(sprites.Load("5PK/Sprite/Playing-Card-Back", 4).IsNone());
  EXPECT_TRUE(sprites.Load("5PK/Sprite/Playing-Card-Back", -1).IsNone());
  // One error for each of the three failed lookups.
  EXPECT_EQ(Log::Captured().size(), 3u);
  for (const auto& line : Log::Captured()) EXPECT_EQ(line.level, LogLevel::Error);
  Log::StopCapture();
}

}  // namespace
}  // namespace pa
