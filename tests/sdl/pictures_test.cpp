#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_content.h"
#include "pictures/card_pictures.h"
#include "pictures/picture_painters.h"
#include "platform/canvas.h"
#include "platform/resources.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl_test_support.h"

namespace pa {
namespace {

class PicturesTest : public test::SdlTest {
 protected:
  // A sprite that PaintSprite refuses is a non-fatal failure, so the bytes still come back and a
  // loop over a sheet goes on to report its other pictures.
  std::vector<std::uint8_t> Paint(const std::string& sheet, int index, int w, int h) {
    Canvas canvas(w, h);
    EXPECT_TRUE(PaintSprite(canvas, fonts_, {sheet, index})) << sheet;
    return canvas.Rgba();
  }

  // Being a member of the derived fixture, it is destroyed before the base's SDL runtime.
  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
};

// A picture's fingerprint, for telling pictures apart.
std::size_t Fingerprint(const std::vector<std::uint8_t>& rgba) {
  // The view carries an explicit length, so zero bytes in the picture do not cut it short. Equal
  // pictures give equal hashes; a collision could only make two pictures look alike and fail a
  // test, not hide a duplicate.
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(rgba.data()), rgba.size()));
}

// Counts pixels whose colour is clearly red, and clearly dark.
struct InkCount {
  int red = 0;
  int dark = 0;
};
InkCount CountInk(const std::vector<std::uint8_t>& rgba) {
  InkCount count;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // Faint pixels are left out, since their stored colour says little about what is seen.
    if (rgba[i + 3] < 200) continue;
    const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
    // The two tests exclude each other on r: (200, 40, 50) counts as red, (30, 30, 30) as dark,
    // and a grey (100, 100, 100) as neither.
    if (r > 150 && g < 80 && b < 90) ++count.red;
    if (r < 60 && g < 60 && b < 60) ++count.dark;
  }
  return count;
}

TEST_F(PicturesTest, FiftyTwoDistinctFacesInNumOrderWithTwoRedAndTwoBlackSuits) {
  std::set<std::size_t> faces;
  for (int index = 0; index < 52; ++index) {
    const auto face = Paint("5PK/Sprite/cards", index, 90, 126);
    faces.insert(Fingerprint(face));
    // Thirteen cards to a suit, suits from 1: index 12 gives 1, index 13 gives 2 and index 51
    // gives 4.
    const int suit = index / 13 + 1;
    const InkCount ink = CountInk(face);
    if (SuitIsRed(suit)) {
      EXPECT_GT(ink.red, 40) << "card " << index + 1;
      // A few stray pixels of the other ink are allowed, up to 4.
      EXPECT_LT(ink.dark, 5) << "card " << index + 1;
    } else {
      EXPECT_GT(ink.dark, 40) << "card " << index + 1;
      EXPECT_LT(ink.red, 5) << "card " << index + 1;
    }
  }
  EXPECT_EQ(faces.size(), 52u);
  // The loop takes the expected ink from SuitIsRed, so that function is pinned here by itself;
  // otherwise it and the painter could be wrong together.
  EXPECT_TRUE(SuitIsRed(2) && SuitIsRed(3) && !SuitIsRed(1) && !SuitIsRed(4));
}

TEST_F(PicturesTest, CardBacksSymbolsAndCompareButtonsAreAllDifferent) {
  struct Sheet {
    const char* path;
    int count;
  };
  for (const Sheet& sheet :
       {Sheet{"5PK/Sprite/Playing-Card-Back", 4}, Sheet{"MaLi/Sprite/Symbols", 10},
        Sheet{"5PK/Sprite/CompareButtons", 20}}) {
    // A new set for each sheet: pictures must differ within their sheet, not across sheets.
    std::set<std::size_t> pictures;
    for (int i = 0; i < sheet.count; ++i)
      pictures.insert(Fingerprint(Paint(sheet.path, i, 64, 64)));
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(sheet.count)) << sheet.path;
  }
}

// The big and small buttons' captions are long: their arrows keep to the ends, so the middle
// the caption takes is the same plain panel on both (normal and lit), and the ends differ.
TEST_F(PicturesTest, BigAndSmallArrowsStayClearOfTheCaption) {
  constexpr int kWidth = 140;
  constexpr int kHeight = 80;
  constexpr int kBig = 8;
  constexpr int kSmall = 10;
  // Compares all four bytes, alpha included, of each pixel in one column. With rows of 140 pixels,
  // x 3 in row 2 starts at byte 4 * (2 * 140 + 3) = 1132.
  const auto column_differs = [](const std::vector<std::uint8_t>& a,
                                 const std::vector<std::uint8_t>& b, int x) {
    for (int y = 0; y < kHeight; ++y) {
      const std::size_t i = 4 * static_cast<std::size_t>(y * kWidth + x);
      if (!std::equal(a.begin() + static_cast<long>(i), a.begin() + static_cast<long>(i + 4),
                      b.begin() + static_cast<long>(i)))
        return true;
    }
    return false;
  };
  // Rounded up, so a column the arrow only partly reaches belongs to the end and not to the
  // caption's middle.
  const int end = static_cast<int>(std::ceil(kWidth * kCompareArrowEnd));
  for (const int lit : {0, 1}) {
    const auto big = Paint("5PK/Sprite/CompareButtons", kBig + lit, kWidth, kHeight);
    const auto small = Paint("5PK/Sprite/CompareButtons", kSmall + lit, kWidth, kHeight);
    for (int x = end; x < kWidth - end; ++x) {
      EXPECT_FALSE(column_differs(big, small, x)) << "column " << x << (lit ? " (lit)" : "");
    }
    bool left_end_differs = false;
    // One differing column is enough, as an arrow need not fill its whole end.
    for (int x = 0; x < end; ++x) left_end_differs |= column_differs(big, small, x);
    EXPECT_TRUE(left_end_differs) << "an arrow up on one, down on the other";
  }
}

// Every registered sheet with a painter paints something visible for each of its pictures;
// a sheet without one still gets a picture (a neutral panel).
TEST_F(PicturesTest, EveryRegisteredPicturePaintsSomething) {
  Resources resources;
  RegisterGameResources(resources);
  for (const auto& [sheet, count] : resources.sprites.Sheets()) {
    for (int i = 0; i < count; ++i) {
      Canvas canvas(48, 48);
      // The result is not checked here, unlike in Paint: only the pixels decide.
      PaintSprite(canvas, fonts_, {sheet, i});
      const auto rgba = canvas.Rgba();
      int visible = 0;
      // Starts at the first alpha byte and steps a pixel at a time.
      for (std::size_t p = 3; p < rgba.size(); p += 4) visible += rgba[p] > 0 ? 1 : 0;
      EXPECT_GT(visible, 0) << sheet << " [" << i << "]";
    }
  }
}

// Pictures painted ahead come band by band: every registered picture painted in bands of
// rows is, byte for byte, the picture painted whole (an odd band height, so bands split the
// shapes' edges, texts and glyphs anywhere).
TEST_F(PicturesTest, EveryPicturePaintedInBandsIsThePicturePaintedWhole) {
  Resources resources;
  RegisterGameResources(resources);
  constexpr int kWidth = 61;
  constexpr int kHeight = 83;
  constexpr int kBand = 7;
  for (const auto& [sheet, count] : resources.sprites.Sheets()) {
    for (int i = 0; i < count; ++i) {
      Canvas banded(kWidth, kHeight);
      for (int row = 0; row < kHeight; row += kBand) {
        banded.LimitRows(row, row + kBand);
        PaintSprite(banded, fonts_, {sheet, i});
      }
      Canvas whole(kWidth, kHeight);
      PaintSprite(whole, fonts_, {sheet, i});
      EXPECT_TRUE(banded.Rgba() == whole.Rgba()) << sheet << " [" << i << "]";
    }
  }
}

}  // namespace
}  // namespace pa
