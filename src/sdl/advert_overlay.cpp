/*
 * Draws the simulated adverts over the window and takes the presses meant for them. Update notes
 * the time and restarts the countdown when another screen's advert comes up; Draw then paints the
 * banner strip and, above everything, the full-window advert, using that time. Draw also stores
 * the window size, which the pointer methods need to find the banner. Window pixels have y growing
 * downwards, so a Rect's Bottom() is its upper edge on the screen and Top() its lower one.
 */
#include "sdl/advert_overlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "sdl/scene_fingerprint.h"
#include "sdl/scene_renderer.h"
#include "sdl/view_mapping.h"

namespace pa {
namespace {

// Every text of the overlay, Chinese then English.
struct Words {
  const char* zh;
  const char* en;
  const char* In(bool chinese) const { return chinese ? zh : en; }
};
// The widest a line of the advert card may be, in design pixels (the view is 480 wide).
constexpr float kLineWidth = 440;
// Room up and down for two lines of the advert's kind.
constexpr float kKindHeight = 50;
constexpr Words kTitle{"模擬廣告", "Simulated advert"};
constexpr Words kNotReal{"這不是真的廣告", "This is not a real advert"};
constexpr Words kPrimary{"主要廣告網路", "Primary network"};
constexpr Words kSecondary{"次要廣告網路", "Secondary network"};
constexpr Words kInterstitial{"插頁廣告", "Interstitial"};
constexpr Words kRewarded{"獎勵影片：看完即可獲得獎勵",
                          "Rewarded video: watch to the end for the reward"};
constexpr Words kEndsIn{"秒後結束", "s left"};
constexpr Words kClose{"關閉 ✕", "Close ✕"};
constexpr Words kSkip{"略過（無獎勵）", "Skip (no reward)"};
constexpr Words kBanner{"模擬橫幅廣告", "Simulated banner advert"};

// Layout in design pixels of a portrait view, scaled with the view; the banner takes this
// share of the window's height.
constexpr float kBannerShare = 50.0f / 854.0f;
constexpr Vec2 kButtonSize{280, 56};
constexpr float kButtonFromBottom = 150;

// The rectangle is also entered in the draw log, if there is one, with its place in the drawing
// order.
void FillRect(SceneRenderer& renderer, const Rect& rect, SDL_Color c) {
  const SDL_FRect f{rect.Left(), rect.Bottom(), rect.size.x, rect.size.y};
  SDL_SetRenderDrawColor(renderer.Renderer(), c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer.Renderer(), &f);
  if (DrawLog* log = renderer.Log()) log->pictures.push_back({"advert", f, log->Next()});
}

Rect ViewArea(const ViewMapping& m) { return m.WindowArea(); }

// A point of the view in window pixels: dx from its centre, dy from its top, both scaled.
Vec2 InView(const ViewMapping& m, float dx, float dy) {
  const Rect area = ViewArea(m);
  return {area.center.x + dx * m.scale, area.Bottom() + dy * m.scale};
}

}  // namespace

// The first screen in the list that shows an advert wins, so at most one advert is drawn and
// pressed at a time.
std::optional<AdvertOverlay::Shown> AdvertOverlay::CurrentAdvert() const {
  for (const auto& screen : screens_) {
    if (auto advert = screen->Showing()) return Shown{screen.get(), *advert};
  }
  return std::nullopt;
}

AdvertScreen* AdvertOverlay::Current() const {
  const auto shown = CurrentAdvert();
  return shown ? shown->screen : nullptr;
}

void AdvertOverlay::Update(double now) {
  now_ = now;
  const AdvertScreen* current = Current();
  // A new advert, or none, starts its time from zero and drops a press begun on the previous one,
  // so that press cannot close the new advert.
  if (current != seen_) {
    seen_ = current;
    shown_since_ = now;
    pressed_ = false;
  }
}

// Takes in what changes the picture, so equal values mean there is nothing new to draw apart from
// the progress bar's movement within a second.
std::uint64_t AdvertOverlay::StateFingerprint() const {
  Fingerprint f;
  for (const auto& screen : screens_) f.Add(screen->BannerVisible());
  if (const auto shown = CurrentAdvert()) {
    f.Add(shown->advert.primary).Add(shown->advert.rewarded).Add(pressed_);
    // Rounded up to whole seconds as in the countdown: with 4.2 seconds left it is 5, and it
    // changes once 4 is reached.
    f.Add(static_cast<int>(std::ceil(shown->advert.watch_seconds - (now_ - shown_since_))));
  }
  return f.Value();
}

Rect AdvertOverlay::ButtonRect(const ViewMapping& m) const {
  const Rect area = ViewArea(m);
  // Measured up from the view's lower edge, so the button keeps its distance from the bottom at
  // each window height.
  return {{area.center.x, area.Top() - kButtonFromBottom * m.scale},
          {kButtonSize.x * m.scale, kButtonSize.y * m.scale}};
}

// The height a banner takes when shown, whether or not one is visible now; BannerHeight gives 0
// while all are hidden.
float AdvertOverlay::ReservedHeight(int window_height) {
  return std::round(static_cast<float>(window_height) * kBannerShare);
}

float AdvertOverlay::BannerHeight(int window_height) const {
  const bool visible = std::any_of(screens_.begin(), screens_.end(),
                                   [](const auto& s) { return s->BannerVisible(); });
  return visible ? ReservedHeight(window_height) : 0.0f;
}

Rect AdvertOverlay::BannerRect(Vec2 window) const {
  const float height = BannerHeight(static_cast<int>(window.y));
  return {{window.x / 2, window.y - height / 2}, {window.x, height}};
}

// Uses the window size of the latest Draw, so the answer matches the strip last painted.
bool AdvertOverlay::InBanner(Vec2 p) const { return BannerRect(window_).Contains(p); }

void AdvertOverlay::Draw(SceneRenderer& renderer, const ViewMapping& m, bool chinese) {
  SDL_Renderer* r = renderer.Renderer();
  TextPainter& text = renderer.Text();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(r, &width, &height);
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // Stored before the early return below, as presses on the banner need it when no full advert is
  // up.
  window_ = {w, h};
  if (const Rect strip = BannerRect(window_); strip.size.y > 0) {
    FillRect(renderer, strip, {245, 245, 250, 255});
    FillRect(renderer, {{strip.center.x, strip.Bottom() + 1}, {strip.size.x, 2}},
             {255, 179, 0, 255});
    text.DrawLine(kBanner.In(chinese), strip.center, strip.size.y * 0.4f, strip.size.x * 0.9f,
                  {60, 60, 80, 255});
  }
  const auto shown = CurrentAdvert();
  if (!shown) return;
  // Covers the whole window, the banner strip included, and not just the view.
  FillRect(renderer, {{w / 2, h / 2}, {w, h}}, {18, 22, 44, 255});
  const AdvertOnScreen& ad = shown->advert;
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Color soft{190, 200, 230, 255};
  const float line = kLineWidth * m.scale;
  text.DrawLine(kTitle.In(chinese), InView(m, 0, 220), 44 * m.scale, line, {255, 213, 79, 255});
  text.DrawLine(kNotReal.In(chinese), InView(m, 0, 275), 22 * m.scale, line, soft);
  text.DrawLine((ad.primary ? kPrimary : kSecondary).In(chinese), InView(m, 0, 340), 24 * m.scale,
                line, white);
  // The advert's kind may take two lines in the room above the countdown.
  const Vec2 kind = InView(m, 0, 395);
  const float kind_height = kKindHeight * m.scale;
  // The box is given by its corner, so half its size is taken off to centre it on the point.
  text.DrawText((ad.rewarded ? kRewarded : kInterstitial).In(chinese),
                {kind.x - line / 2, kind.y - kind_height / 2, line, kind_height}, 20 * m.scale,
                white);
  // Kept at 0 once the time is up, so the countdown never turns negative and the bar never grows
  // past its full width.
  const double left = std::max(0.0, ad.watch_seconds - (now_ - shown_since_));
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  text.DrawLine(chinese ? seconds + " " + kEndsIn.zh : seconds + " " + kEndsIn.en,
                InView(m, 0, 470), 40 * m.scale, line, white);
  // An advert without a watch time counts as complete, which also avoids a division by zero.
  const float done = ad.watch_seconds > 0 ? static_cast<float>(1 - left / ad.watch_seconds) : 1.0f;
  const Vec2 bar = InView(m, 0, 520);
  FillRect(renderer, {bar, {300 * m.scale, 12 * m.scale}}, {60, 66, 100, 255});
  // The filled part is placed by its centre, so it is shifted left to keep its left edge fixed.
  // With 10 seconds to watch and 6 left, done is 0.4: the part is 120 wide, centred 90 left of the
  // middle, and starts at -150 like the bar.
  FillRect(renderer,
           {{bar.x - 150 * m.scale * (1 - done), bar.y}, {300 * m.scale * done, 12 * m.scale}},
           {255, 179, 0, 255});
  const Rect button = ButtonRect(m);
  FillRect(renderer, button, pressed_ ? SDL_Color{200, 120, 0, 255} : SDL_Color{255, 159, 26, 255});
  text.DrawLine((ad.rewarded ? kSkip : kClose).In(chinese), button.center, 24 * m.scale,
                button.size.x * 0.85f, white);
}

// True means the press is used up here. A full advert takes every press, on its button or not,
// while a banner takes those on its strip.
bool AdvertOverlay::PointerDown(Vec2 p, const ViewMapping& m) {
  if (Current() == nullptr) return InBanner(p);
  pressed_ = ButtonRect(m).Contains(p);
  return true;
}

bool AdvertOverlay::PointerUp(Vec2 p, const ViewMapping& m) {
  AdvertScreen* current = Current();
  if (current == nullptr) return InBanner(p);
  // Closing needs both the press and the release on the button, so sliding off it before letting
  // go cancels.
  if (pressed_ && ButtonRect(m).Contains(p)) current->Close();
  pressed_ = false;
  return true;
}

}  // namespace pa
