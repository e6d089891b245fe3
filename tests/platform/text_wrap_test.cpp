/*
 * Checks WrapLine with a made-up measure in place of a real font, so that widths can be counted by
 * hand. Each table row gives a text, a line width and the exact lines expected.
 */
#include "platform/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pa {
namespace {

// One unit per narrow character, two per wide one, as a monospaced font would measure.
float Advance(char32_t cp) { return cp >= 0x1100 ? 2.0f : 1.0f; }

struct WrapCase {
  const char* name;
  std::u32string text;
  float width;
  std::vector<std::u32string> lines;
};

// Punctuation can pull a character down with it. At width 6, 看完即 fills the line, but the closing
// comma may not start the next one, so the break moves back before 即 and 即，可 follows, again 6
// units wide.
TEST(WrapLine, BreaksAtBlanksAndBetweenChineseCharactersButNotAtPunctuation) {
  const WrapCase cases[] = {
      {"fits whole", U"Two Pair", 20, {U"Two Pair"}},
      {"breaks at the last blank that fits", U"watch to the end", 9, {U"watch to", U"the end"}},
      {"blanks at a break are dropped", U"ab   cd", 3, {U"ab", U"cd"}},
      {"a word wider than the line stays whole", U"a reward", 4, {U"a", U"reward"}},
      {"leading blanks are kept", U"  ab cd", 5, {U"  ab", U"cd"}},
      {"empty text is one empty line", U"", 5, {U""}},
      {"Chinese breaks between any two characters", U"看完即可獲得", 6, {U"看完即", U"可獲得"}},
      {"no line starts with a closing mark", U"看完即，可獲", 6, {U"看完", U"即，可", U"獲"}},
      {"no line ends with an opening mark", U"略過（無獎勵）", 6, {U"略過", U"（無獎", U"勵）"}},
      {"Latin inside Chinese breaks at blanks only", U"大 x3 小", 5, {U"大 x3", U"小"}},
      {"a number stays whole", U"×10–20", 3, {U"×10–20"}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(WrapLine(c.text, c.width, Advance), c.lines) << c.name;
  }
}

}  // namespace
}  // namespace pa
