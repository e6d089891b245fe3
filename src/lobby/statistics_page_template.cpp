#include "lobby/statistics_page_template.h"

#include <string>

#include "lobby/lobby_sprites.h"
#include "lobby/statistics_page.h"
#include "lobby/statistics_texts.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/button_modes.h"
#include "shell/cs_msg_tip.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

// Relative to the root, which stands at the centre of the design space.
constexpr Vec2 kDesign = kPortraitDesign;
constexpr float kTitleY = 375;
constexpr float kFirstRowY = 320;
constexpr float kRowStep = 23;
constexpr float kNameX = -75;
constexpr float kValueX = 145;
constexpr Vec2 kNameSize{270, 22};
constexpr Vec2 kValueSize{150, 22};
constexpr float kButtonRowY = -370;
constexpr Vec2 kButtonSize{160, 56};

constexpr int kTitleFont = 34;
constexpr int kHeaderFont = 22;
constexpr int kRowFont = 16;
constexpr int kButtonFont = 24;

// Lays the page's rows out from the top, one row at a time.
class Rows {
 public:
  Rows(Scene& scene, GameObject* root) : scene_(scene), root_(root) {}

  void Header(const std::string& text) {
    y_ -= kRowStep / 2;
    MakeLabel(scene_, root_, "Header", {{0, y_}, {440, 26}}, text, kHeaderFont);
    y_ -= kRowStep + 4;
  }
  // A name and its figure; the figure's label shows in the dump under field[index].
  Label* Row(const std::string& name, const std::string& field, int index = -1) {
    Label* title = MakeLabel(scene_, root_, "Name", {{kNameX, y_}, kNameSize}, name, kRowFont);
    title->SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
    Label* value = MakeLabel(scene_, root_, field, {{kValueX, y_}, kValueSize}, "0", kRowFont);
    value->SetAlignment({HorizontalAlign::Right, VerticalAlign::Middle});
    value->SetGroupsDigits(true);
    if (index < 0) {
      value->SetField(field);
    } else {
      value->SetField(field, index);
    }
    y_ -= kRowStep;
    return value;
  }

 private:
  Scene& scene_;
  GameObject* root_;
  float y_ = kFirstRowY;
};

void AddMachine(Rows& rows, const std::string& title, const std::string& prefix,
                const StatisticsKeys& keys, StatisticsPage::MachineLabels& labels) {
  namespace text = statistics_text;
  rows.Header(title);
  labels.keys = &keys;
  labels.rounds = rows.Row(text::kRounds.Get(), "Txt_" + prefix + "Rounds");
  labels.staked = rows.Row(text::kStaked.Get(), "Txt_" + prefix + "Staked");
  labels.won = rows.Row(text::kWon.Get(), "Txt_" + prefix + "Won");
  labels.return_rate = rows.Row(text::kReturn.Get(), "Txt_" + prefix + "Return");
  labels.biggest_win = rows.Row(text::kBiggestWin.Get(), "Txt_" + prefix + "BiggestWin");
  const std::vector<std::string> names = KindNames(keys);
  for (std::size_t k = 0; k < names.size(); ++k) {
    labels.kinds.push_back(rows.Row(names[k], "Txt_" + prefix + "Kinds", static_cast<int>(k)));
  }
}

Button* AddButton(Scene& scene, GameObject* root, const char* handler, float x,
                  const BilingualText& caption) {
  const Sprite sprite =
      scene.GetResources().sprites.Load(lobby_sprite::kButtonSheet, lobby_sprite::kLinkSprite);
  return MakeButton(scene, root, handler, {{x, kButtonRowY}, kButtonSize}, sprite, caption.Get(),
                    kButtonFont);
}

}  // namespace

GameObject* BuildStatisticsPage(Scene& scene) {
  GameObject* root =
      MakeObject(scene, nullptr, "Statistics", {{kDesign.x / 2, kDesign.y / 2}, kDesign});
  auto* page = root->AddComponent<StatisticsPage>();
  MakeImage(scene, root, "Background", {{0, 0}, kDesign},
            scene.GetResources().sprites.Load(lobby_sprite::kBackgroundSheet));
  MakeLabel(scene, root, "Title", {{0, kTitleY}, {440, 50}}, statistics_text::kTitle.Get(),
            kTitleFont);
  Rows rows(scene, root);
  AddMachine(rows, statistics_text::kLittleMary.Get(), "MaLi", kLittleMaryStatistics,
             page->Machines[0]);
  AddMachine(rows, statistics_text::kPoker.Get(), "5PK", kPokerStatistics, page->Machines[1]);
  AddButton(scene, root, "BTN_StatsBack", -90, statistics_text::kBack)
      ->Bind("BTN_StatsBack", [page] { page->BTN_StatsBack(); });
  AddButton(scene, root, "BTN_StatsReset", 90, statistics_text::kReset)
      ->Bind("BTN_StatsReset", [page] { page->BTN_StatsReset(); });
  page->Cs_Tip = BuildMessageDialog(scene, root, kDesign);
  return root;
}

void RegisterStatisticsResources(Resources& resources) {
  resources.templates.AddScreen(std::string(StatisticsPage::kTemplatePath), BuildStatisticsPage);
  ButtonModes::Set(statistics_text::kModeReset, ModeButton::Go, [] { ResetStatistics(); });
}

}  // namespace pa
