/*
 * Fills a Resources object with what the poker screen looks up by path: its screen builders, a
 * coin part, sprite sheets and sound clips. Sheets and clips sit in tables that loops walk, so
 * another one takes a new row rather than new code. The same call brings in the compare game's
 * resources. It also sets the leave dialog's GO action, which goes to ButtonModes and not into the
 * object passed in.
 */
#include "poker/poker_content.h"

#include <string>
#include <string_view>

#include "platform/resources.h"
#include "poker/compare_content.h"
#include "poker/pk5_coin_fly.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_template.h"
#include "poker/play_5pk_texts.h"
#include "poker/poker_paths.h"
#include "shell/button_modes.h"

namespace pa {
namespace {

struct SheetEntry {
  std::string_view path;
  int count;
};

struct ClipEntry {
  std::string_view path;
  float seconds;
};

// The rows hold views, so each path must be a constant that outlives the table; registration
// passes on a std::string made from it.
constexpr SheetEntry kPokerSheets[] = {
    {poker_path::kCards, poker_path::kCardCount},
    {poker_path::kCardBacks, poker_path::kCardBackCount},
    {poker_path::kBackground, 1},
    {poker_path::kButton, 2},
    {poker_path::kHoldMark, 1},
    {poker_path::kWinBadge, 1},
    {poker_path::kSound, 2},
    {poker_path::kWaitPanel, 1},
    {poker_path::kCoin, 1},
};

constexpr ClipEntry kPokerClips[] = {
    {poker_path::kClipBtn01, 0.15f},   {poker_path::kClipBtn02, 0.15f},
    {poker_path::kClipBtn03, 0.2f},    {poker_path::kClipWin, 1.5f},
    {poker_path::kClipLose, 0.8f},     {poker_path::kClipAddCoin, 1.0f},
    {poker_path::kClipOutCard, 0.15f}, {poker_path::kClipPlayMusic, 30.0f},
};

// The win clips, kWinClipStem followed by these.
constexpr int kWinClipNumbers[] = {6, 7};
constexpr float kWinClipSeconds = 2.0f;

// GO on the leave dialog goes back to the lobby.
void RegisterPokerModes() {
  // The action captures nothing and runs on the press, not here, so registering needs no open
  // poker screen.
  ButtonModes::Set(
      poker_text::kModeGoLobby, ModeButton::Go, [] { Play5PK::ChangePlayFlow(Pk5Flow::kGoLobby); },
      /*leaves_screen=*/true);
}

}  // namespace

void RegisterPokerResources(Resources& resources) {
  RegisterCompareResources(resources);
  // A builder is given only the scene, so each lambda fixes the language that belongs to its path.
  resources.templates.AddScreen(std::string(poker_path::kScreenEn), [](Scene& scene) {
    return BuildPlay5PKScreen(scene, PokerLanguage::English);
  });
  resources.templates.AddScreen(std::string(poker_path::kScreenTw), [](Scene& scene) {
    return BuildPlay5PKScreen(scene, PokerLanguage::Chinese);
  });
  resources.templates.AddPart(std::string(poker_path::kCoinFly), BuildPK5CoinFly);

  for (const SheetEntry& sheet : kPokerSheets)
    resources.sprites.Register(std::string(sheet.path), sheet.count);
  for (const ClipEntry& clip : kPokerClips)
    resources.clips.Register(std::string(clip.path), clip.seconds);
  // The number is appended without padding: 6 registers the stem followed by "6", lasting 2
  // seconds.
  for (int number : kWinClipNumbers) {
    resources.clips.Register(std::string(poker_path::kWinClipStem) + std::to_string(number),
                             kWinClipSeconds);
  }
  RegisterPokerModes();
}

}  // namespace pa
