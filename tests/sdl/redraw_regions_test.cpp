/*
 * Feeds RedrawRegions four frames by hand and checks which rectangles it wants redrawn. A frame is
 * Begin, one Note for each thing drawn, then Changed; a thing is matched with the previous frame
 * by its first number, and a new second number marks it as changed.
 */
#include "sdl/redraw_regions.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

constexpr SDL_Rect kWhole{0, 0, 480, 854};

// One rect must hold all of r, which is so when their union is still that rect; r split between
// two rects does not count.
bool Covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& r) {
  for (const SDL_Rect& c : rects) {
    SDL_Rect u;
    SDL_UnionRect(&c, &r, &u);
    if (SDL_RectEquals(&u, &c)) return true;
  }
  return false;
}

TEST(RedrawRegions, MarksWhatChangedCameOrWentAndNothingElse) {
  RedrawRegions regions;
  regions.Begin();
  regions.Note(1, 10, {0, 0, 50, 50});
  regions.Note(2, 20, {100, 100, 50, 50});
  regions.Note(3, 30, {300, 300, 20, 20});
  const std::vector<SDL_Rect> first = regions.Changed(kWhole);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&first[0], &kWhole)) << "the first frame is drawn whole";

  regions.Begin();
  regions.Note(1, 10, {0, 0, 50, 50});
  regions.Note(2, 20, {100, 100, 50, 50});
  regions.Note(3, 30, {300, 300, 20, 20});
  EXPECT_TRUE(regions.Changed(kWhole).empty()) << "nothing changed";

  regions.Begin();
  regions.Note(1, 11, {10, 0, 50, 50});   // moved: its old and new pixels
  regions.Note(4, 40, {400, 0, 30, 30});  // came; 3 went, 2 stayed
  regions.Note(2, 20, {100, 100, 50, 50});
  const std::vector<SDL_Rect> changed = regions.Changed(kWhole);
  // The union of {0, 0, 50, 50} and {10, 0, 50, 50}, so one rect must clear the old place and draw
  // the new.
  EXPECT_TRUE(Covers(changed, {0, 0, 60, 50}));
  EXPECT_TRUE(Covers(changed, {400, 0, 30, 30}));
  EXPECT_TRUE(Covers(changed, {300, 300, 20, 20}));
  // Also rules out answering with the whole frame, which would pass the three checks above.
  EXPECT_FALSE(Covers(changed, {100, 100, 50, 50}));

  regions.Reset();
  regions.Begin();
  regions.Note(2, 20, {100, 100, 50, 50});
  EXPECT_EQ(regions.Changed(kWhole).size(), 1u) << "after a reset the frame is whole";
}

}  // namespace
}  // namespace pa
