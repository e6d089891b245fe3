/*
 * Builds the lobby's object tree from layout constants and tables, and registers it with its
 * sprite sheets. BuildMyGameLobby makes the root and its MyGameLobby component first, because the
 * buttons bind to that component and the labels and dialog are stored in its fields. Machine
 * buttons come from the scene's machine shelf, so their number can vary; the other buttons come
 * from kLobbyButtons. Positions are offsets from the root's centre with y growing upwards, and
 * each rectangle is given as centre and size.
 */
#include "lobby/my_game_lobby_template.h"

#include <algorithm>
#include <string>

#include "lobby/lobby_links.h"
#include "lobby/lobby_settings.h"
#include "lobby/lobby_sprites.h"
#include "lobby/my_game_lobby.h"
#include "lobby/shell_texts.h"
#include "lobby/statistics_texts.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/cs_msg_tip.h"
#include "shell/diagnostics_switch.h"
#include "shell/machine_shelf.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

using Handler = void (MyGameLobby::*)();

using namespace lobby_sprite;

// Relative to the root, which stands at the centre of the design space.
constexpr Vec2 kLobbyDesign = kPortraitDesign;
constexpr Rect kLobbyTitle{{0, 355}, {440, 60}};
constexpr Rect kCreditsTitle{{0, 285}, {300, 30}};
// Shared by the frame image and the balance label, which keeps the number centred in its frame.
constexpr Rect kCredits{{0, 245}, {300, 50}};
// The machines' buttons share this band, one above the other: two fill it at full height.
constexpr float kMachineBandTop = 180;
// The band runs from 180 down to -40, leaving 20 units above the free-credit button, whose top
// edge is at -60.
constexpr float kMachineBandHeight = 220;
constexpr float kMachineGap = 14;
constexpr Vec2 kMachineSize{320, 96};
constexpr Vec2 kWideSize{320, 70};
constexpr Vec2 kLinkSize{146, 54};
// Columns 157 apart with buttons 146 wide leave gaps of 11. The outer edges lie at 230 on either
// side, inside the half width of 240.
constexpr float kLinkColumns[] = {-157, 0, 157};
constexpr float kLinkRow = -205;
// Quit and statistics stand side by side: centres 170 apart and widths of 160 leave a gap of 10.
constexpr Rect kQuit{{-85, -295}, {160, 56}};
constexpr Rect kStats{{85, -295}, {160, 56}};
// Fits between the link row, which ends at -232, and the quit row, which starts at -267: the
// notice covers -235 to -265. A taller notice or link button would overlap.
constexpr Rect kNotice{{0, -250}, {440, 30}};
// Covers -375 to -405, just under the settings button that AddLobbySettings places down to -372.
constexpr Rect kAppOpenFlow{{0, -390}, {440, 30}};

constexpr int kLobbyTitleFont = 40;
constexpr int kCreditsTitleFont = 20;
constexpr int kCreditsFont = 36;
constexpr int kLobbyMachineFont = 32;
constexpr int kWideFont = 24;
constexpr int kLinkFont = 15;
constexpr int kDiagnosticFont = 14;

// A lobby button, bound to its handler.
struct ButtonLayout {
  // Serves both as the object's name and as the name the click is bound under.
  const char* handler;
  Handler on_click;
  Rect rect;
  BilingualText caption;
  int sprite;
  int font_size;
};

// A new entry needs a MyGameLobby method without parameters and a sprite number from kButtonSheet;
// the loop in BuildMyGameLobby does the rest.
constexpr ButtonLayout kLobbyButtons[] = {
    {"BTN_AdsCoins",
     &MyGameLobby::BTN_AdsCoins,
     {{0, -95}, kWideSize},
     shell_text::kFreeCredits,
     kVideoSprite,
     kWideFont},
    {"BTN_Policy",
     &MyGameLobby::BTN_Policy,
     {{kLinkColumns[0], kLinkRow}, kLinkSize},
     shell_text::kPolicy,
     kLinkSprite,
     kLinkFont},
    {"BTN_MoreGame",
     &MyGameLobby::BTN_MoreGame,
     {{kLinkColumns[1], kLinkRow}, kLinkSize},
     shell_text::kMoreGames,
     kLinkSprite,
     kLinkFont},
    {"BTN_Down_Qv",
     &MyGameLobby::BTN_Down_Qv,
     {{kLinkColumns[2], kLinkRow}, kLinkSize},
     shell_text::kOtherGame,
     kLinkSprite,
     kLinkFont},
    {"BTN_QUITGAME", &MyGameLobby::BTN_QUITGAME, kQuit, shell_text::kQuit, kQuitSprite, kWideFont},
    {"BTN_Stats", &MyGameLobby::BTN_Stats, kStats, statistics_text::kTitle, kLinkSprite, kWideFont},
};

// The i-th of count machine buttons.
Rect MachineButtonRect(std::size_t i, std::size_t count) {
  // Each button gets an equal slice of the band and sits in its middle. Two machines give a pitch
  // of 110, a height of 96 and centres at 125 and 15; three give a pitch of about 73.3, a height
  // of about 59.3 and centres near 143.3, 70 and -3.3. The gap comes off the height, so 16 or more
  // machines would leave no height at all.
  const float pitch = kMachineBandHeight / static_cast<float>(count);
  const float height = std::min(kMachineSize.y, pitch - kMachineGap);
  return {{0, kMachineBandTop - pitch * (static_cast<float>(i) + 0.5f)}, {kMachineSize.x, height}};
}

void AddMachineButtons(Scene& scene, GameObject* root, MyGameLobby* lobby) {
  const Machines& machines = MachineShelf::Of(scene);
  for (std::size_t i = 0; i < machines.size(); ++i) {
    const MachineDescriptor* machine = machines[i];
    const MachineDescriptor::LobbyButton& look = machine->lobby_button;
    Button* button = MakeButton(scene, root, look.handler, MachineButtonRect(i, machines.size()),
                                scene.GetResources().sprites.Load(look.sheet, look.sprite),
                                machine->title.Get(), kLobbyMachineFont);
    // Keeps pointers to the lobby and the descriptor, so both must live as long as the button can
    // be pressed.
    button->Bind(look.handler, [lobby, machine] { lobby->OpenMachine(*machine); });
  }
}

// Starts empty; the lobby fills the text in later. The field name is also the object's name.
Label* AddFieldLabel(Scene& scene, GameObject* root, const char* field, Rect rect, int font) {
  Label* label = MakeLabel(scene, root, field, rect, "", font);
  label->SetField(field);
  return label;
}

}  // namespace

GameObject* BuildMyGameLobby(Scene& scene) {
  const SpriteLibrary& sprites = scene.GetResources().sprites;
  GameObject* root = MakeObject(scene, nullptr, "MyGameLobby",
                                {{kLobbyDesign.x / 2, kLobbyDesign.y / 2}, kLobbyDesign});
  auto* lobby = root->AddComponent<MyGameLobby>();
  // Replaces the component's default links with those of this run.
  lobby->Links = LobbyLinks::Of(scene);
  MakeImage(scene, root, "Background", {{0, 0}, kLobbyDesign}, sprites.Load(kBackgroundSheet));
  MakeLabel(scene, root, "Title", kLobbyTitle, shell_text::kLobbyTitle.Get(), kLobbyTitleFont);
  MakeLabel(scene, root, "CreditsTitle", kCreditsTitle, shell_text::kCreditsTitle.Get(),
            kCreditsTitleFont);
  MakeImage(scene, root, "CreditsFrame", kCredits, sprites.Load(kPanelSheet));
  lobby->Txt_MyCoin = AddFieldLabel(scene, root, "Txt_MyCoin", kCredits, kCreditsFont);
  // ShowBalance sets plain digits, so the grouping has to be switched on at the label.
  lobby->Txt_MyCoin->SetGroupsDigits(true);
  AddMachineButtons(scene, root, lobby);
  for (const ButtonLayout& entry : kLobbyButtons) {
    Button* button =
        MakeButton(scene, root, entry.handler, entry.rect, sprites.Load(kButtonSheet, entry.sprite),
                   entry.caption.Get(), entry.font_size);
    // One lambda serves the whole table by calling the stored member pointer on this lobby.
    button->Bind(entry.handler, [lobby, on_click = entry.on_click] { (lobby->*on_click)(); });
  }
  lobby->Txt_AdOpenFlow =
      AddFieldLabel(scene, root, "Txt_AdOpenFlow", kAppOpenFlow, kDiagnosticFont);
  // The line keeps its text for the dump; a player sees it only with diagnostics on.
  if (!DiagnosticsSwitch::OnScreen(scene)) lobby->Txt_AdOpenFlow->SetAlpha(0);
  lobby->Txt_Notice = AddFieldLabel(scene, root, "Txt_Notice", kNotice, kLinkFont);
  AddLobbySettings(scene, root);
  lobby->Cs_Tip = BuildMessageDialog(scene, root, kLobbyDesign);
  // The same dialog seen as an object, which ShowMessage activates before it sets the text through
  // Cs_Tip.
  lobby->MsgTip = &lobby->Cs_Tip->Object();
  return root;
}

void RegisterLobbyResources(Resources& resources) {
  resources.sprites.Register(kBackgroundSheet, 1);
  resources.sprites.Register(kPanelSheet, 1);
  // The count must cover the highest sprite number used, kQuitSprite at 3, counting from 0.
  resources.sprites.Register(kButtonSheet, kButtonSprites);
  resources.templates.AddScreen(std::string(MyGameLobby::kTemplatePath), BuildMyGameLobby);
}

}  // namespace pa
