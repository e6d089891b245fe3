// The buttons a player cannot press yet, on every screen that has them, in both languages:
// the dimmed caption still reads on its plate (a contrast of at least 3:1 between the drawn
// caption and the plate under it), and the plate is plainly not a usable one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/screenshot.h"
#include "sdl_test_support.h"
#include "shell/language_rule.h"

namespace pa {
namespace {

// The script runs in a fresh app and must leave at least one dimmed, captioned button on show; the
// name only labels failures.
struct Screen {
  const char* name;
  const char* script;
};

constexpr Screen kScreens[] = {
    {"poker (en)", "open 5PK/Prefabs/Play_5PK_En\nuntil flows.Play5PK PA_Bet 1\n"},
    {"poker (tw)", "open 5PK/Prefabs/Play_5PK_Tw\nuntil flows.Play5PK PA_Bet 1\n"},
    {"compare game",
     "open 5PK/Prefabs/Play_5PK_Tw\nuntil flows.Play5PK PA_Bet 1\n"
     "press Fun_Btn_BetAdd\npress Fun_Btn_BetAdd\npress Fun_Btn_CardAdd01\n"
     "press Fun_Btn_CardAdd03\npress Fun_Btn_DEAL\n"
     "until flows.Play5PK PA_SltHold 2\npress Fun_Btn_CHANGE_DEAL\n"
     "until flows.Play5PK PA_WaitShowWin 5\npress Fun_Btn_Compare\n"
     "until flows.Cs_ComPareUI PA_SltCompare 3\n"},
    {"little mary help",
     "open Prefabs/PlayMaLi_UI\nuntil flows.Cs_PlayMaLi_UI PA_Play 2\n"
     "press MyBTN_Help\nframes 1\n"},
};

// Relative luminance (WCAG) of a drawn pixel.
double Luminance(const SDL_Color& c) {
  // Undoes the sRGB curve, because the weights below apply to linear light; 255 becomes 1 and 0
  // stays 0.
  const auto linear = [](Uint8 channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and equal
// luminances give 1.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Right and bottom are exclusive, as the loops in Pixels read them.
struct PixelRect {
  int left, top, right, bottom;
};

class DimmedButtons : public test::SdlTest {
 protected:
  // Draws the game; the rect of an object in window pixels.
  PixelRect Draw(HeadlessApp& app, const GameObject& object) {
    // The whole frame is drawn, not just the object, so anything lying over the object covers it
    // in the pixels too.
    const ViewMapping m =
        DrawGameFrame(app.Core(), app.App().CameraState(), app.Clock().Elapsed(), fonts_, target_);
    const Rect world = object.WorldRect();
    const Vec2 top_left = m.ToWindow({world.Left(), world.Top()});
    const Vec2 bottom_right = m.ToWindow({world.Right(), world.Bottom()});
    return {static_cast<int>(top_left.x), static_cast<int>(top_left.y),
            static_cast<int>(bottom_right.x), static_cast<int>(bottom_right.y)};
  }
  // Reads what the last Draw left in the target. The order is row by row, so two readings of one
  // rect can be compared index by index.
  std::vector<SDL_Color> Pixels(const PixelRect& r) const {
    std::vector<SDL_Color> pixels;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) pixels.push_back(target_.PixelAt(x, y));
    }
    return pixels;
  }
  static double MeanLuminance(const std::vector<SDL_Color>& pixels) {
    double sum = 0;
    for (const SDL_Color& c : pixels) sum += Luminance(c);
    return pixels.empty() ? 0 : sum / static_cast<double>(pixels.size());
  }

  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
  OffscreenTarget target_{640, 960};
};

// Each dimmed button is judged from drawn pixels: the frame with and without its caption gives the
// caption's contrast, then the frame with the button enabled and disabled gives the plate's.
TEST_F(DimmedButtons, CaptionsReadOnTheirPlatesAndPlatesShowTheyAreOff) {
  for (const char* language : {"en", "zh-TW"}) {
    for (const Screen& screen : kScreens) {
      GameOptions options;
      options.language = language;
      HeadlessApp app(options);
      ApplyTextLanguage();
      std::istringstream script(screen.script);
      std::ostringstream out;
      std::ostringstream err;
      ASSERT_EQ(RunScriptLines(app, script, out, err), 0) << screen.name << ": " << err.str();
      int dimmed = 0;
      for (GameObject* object : app.GetScene().DrawOrder()) {
        auto* button = object->GetComponent<Button>();
        Label* caption = button != nullptr ? button->FirstLabel() : nullptr;
        // Keeps only buttons that are on show, not interactable, and carry a visible, non-empty
        // caption.
        if (button == nullptr || !object->ActiveInHierarchy() || button->Interactable() ||
            caption == nullptr || caption->Text().empty() ||
            !caption->Object().ActiveInHierarchy()) {
          continue;
        }
        const std::string what =
            std::string(screen.name) + " " + language + " \"" + caption->Text() + "\"";
        // Hiding the caption below overwrites its alpha, so its colour is kept here and put back
        // on both ways out of the loop body.
        const Color shown = caption->GetColor();
        // The caption's own rect is used, not the button's. No game frame is stepped between the
        // two drawings, so the caption is what differs.
        const PixelRect area = Draw(app, caption->Object());
        const std::vector<SDL_Color> with_caption = Pixels(area);
        caption->SetAlpha(0);
        Draw(app, caption->Object());
        const std::vector<SDL_Color> plate = Pixels(area);
        // The caption's own pixels: where drawing it changed the plate.
        std::vector<double> ratios;
        for (std::size_t i = 0; i < plate.size(); ++i) {
          const double ratio = Contrast(Luminance(with_caption[i]), Luminance(plate[i]));
          // Untouched pixels have a ratio of 1; the margin also drops the faintest blended edges
          // of the glyphs.
          if (ratio > 1.05) ratios.push_back(ratio);
        }
        if (ratios.empty()) {  // under a panel
          caption->SetColor(shown);
          continue;
        }
        ++dimmed;
        std::sort(ratios.begin(), ratios.end());
        // Smoothed glyph edges blend into the plate and score low, so the 90th percentile stands
        // for the solid strokes. With 20 ratios this is index 18, the second highest; with one it
        // is index 0.
        EXPECT_GE(ratios[ratios.size() * 9 / 10], 3.0) << what;
        button->SetInteractable(true);
        const PixelRect whole = Draw(app, *object);
        const double usable = MeanLuminance(Pixels(whole));
        button->SetInteractable(false);
        // Pixels reads the target, not the button, so the frame must be drawn again after the
        // button is dimmed; the same rect serves both readings.
        Draw(app, *object);
        // Contrast ignores direction, so a dimmed plate may be darker or lighter than the usable
        // one, as long as the mean luminances differ by this ratio.
        EXPECT_GE(Contrast(usable, MeanLuminance(Pixels(whole))), 2.0)
            << what << ": a dimmed plate looks like a usable one";
        caption->SetColor(shown);
      }
      // Without this, a script that left no dimmed button in view would pass with nothing
      // measured.
      EXPECT_GT(dimmed, 0) << screen.name << ": no dimmed button to look at";
    }
  }
}

}  // namespace
}  // namespace pa
