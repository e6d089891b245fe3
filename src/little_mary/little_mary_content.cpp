/*
 * Registers what the Little Mary screen needs before it can be built: sprite sheets, sound clips,
 * the screen template and the button modes. Sheets, clips and modes come from constant tables that
 * the registration loops walk, so a new entry normally needs only a new row. The put clips are the
 * exception, being made one per bet slot.
 */
#include "little_mary/little_mary_content.h"

#include <string>

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/light_ring_template.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_resources.h"
#include "little_mary/play_ma_li_ui_template.h"
#include "platform/resources.h"
#include "shell/button_modes.h"

namespace pa {
namespace {

struct SheetInfo {
  std::string_view path;
  int count;
};
constexpr SheetInfo kSheets[] = {
    {mali_res::kBackgroundSheet, 1},
    {mali_res::kBetButtonSheet, mali_res::kBetButtonCount},
    {mali_res::kButtonSheet, 1},
    {mali_res::kSoundSheet, mali_res::kSoundCount},
    {mali_res::kCompareLampSheet, mali_res::kCompareLampCount},
    {mali_res::kPanelSheet, 1},
    {mali_res::kOverlaySheet, 1},
};

struct ClipInfo {
  std::string_view path;
  float seconds;  // 0: plays until stopped
};
constexpr float kPutSeconds = 0.3f;
constexpr ClipInfo kClips[] = {
    {mali_res::kBetAllClip, kPutSeconds}, {mali_res::kSendWinClip, 2.0f},
    {mali_res::kAddCoinClip, 0.0f},       {mali_res::kHaveWinClip, 1.5f},
    {mali_res::kLoseClip, 1.0f},
};

// The play flow a press in each of the screen's panel modes leads to.
struct ModeStep {
  // The mode and button together select the handler, so a row takes effect only for that button of
  // the panel shown in that mode.
  const char* mode;
  ModeButton button;
  MaLiFlow flow;
  bool leaves_screen;
};
constexpr ModeStep kModeSteps[] = {
    {mali_mode::kShowAD, ModeButton::Ok, MaLiFlow::kAdsCnt01, false},
    {mali_mode::kGoLobby, ModeButton::Go, MaLiFlow::kGoLobby, true},
    {mali_mode::kRoundOver, ModeButton::Next, MaLiFlow::kGoLobby01, false},
};

void RegisterLittleMaryModes() {
  for (const ModeStep& step : kModeSteps) {
    // The flow is captured by value, so the handler does not depend on the loop variable.
    // SetPlayFlow_A is called without a screen object, so no pointer to a screen is kept either.
    ButtonModes::Set(
        step.mode, step.button, [flow = step.flow] { Cs_PlayMaLi_UI::SetPlayFlow_A(flow); },
        step.leaves_screen);
  }
}

}  // namespace

void RegisterLittleMaryResources(Resources& resources) {
  RegisterLightRingResources(resources);
  for (const SheetInfo& sheet : kSheets)
    resources.sprites.Register(std::string(sheet.path), sheet.count);
  for (int slot = 0; slot < Cs_PlayMaLi_UI::kBetSlots; ++slot) {
    // Clip names come from PutClip, the same function the betting code uses to play them, so the
    // two cannot drift apart.
    resources.clips.Register(mali_res::PutClip(slot), kPutSeconds);
  }
  for (const ClipInfo& clip : kClips)
    resources.clips.Register(std::string(clip.path), clip.seconds);
  resources.templates.AddScreen(std::string(Cs_PlayMaLi_UI::kTemplatePath), BuildPlayMaLiUi);
  RegisterLittleMaryModes();
}

}  // namespace pa
