/*
 * Builds the statistics screen as objects under one root, and registers it together with what GO
 * does in the reset dialog. The build goes over the machines twice: once to count rows, because
 * the spacing is fixed before the first row is placed, and once to create them. A cursor moves
 * down from the top and hands back the label of each figure; these labels are kept in the page
 * component, which fills them while the page is shown. Registration has to come before the screen
 * is asked for by its template path.
 */
#include "lobby/statistics_page_template.h"

#include <algorithm>
#include <string>

#include "lobby/history_texts.h"
#include "lobby/lobby_sprites.h"
#include "lobby/statistics_page.h"
#include "lobby/statistics_texts.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/button_modes.h"
#include "shell/coach_statistics.h"
#include "shell/cs_msg_tip.h"
#include "shell/machine_shelf.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

// Relative to the root, which stands at the centre of the design space.
constexpr Vec2 kStatisticsDesign = kPortraitDesign;
constexpr float kStatisticsTitleY = 375;
constexpr float kButtonRowY = -370;
constexpr float kFirstRowY = 320;
constexpr float kRowStep = 23;  // closer where more machines need more rows
// A row centred here and 22 high ends at -341, just above the buttons' top edge at -342 (-370 plus
// half of 56).
constexpr float kLowestRowY = kButtonRowY + 40;
constexpr float kNameX = -75;
// The name and value columns stay apart: names span -210 to 60 and values 70 to 220, which is also
// the right edge of the 440 wide headers.
constexpr float kValueX = 145;
constexpr Vec2 kNameSize{270, 22};
constexpr Vec2 kValueSize{150, 22};
constexpr float kStatisticsButtonX = 150;
constexpr Vec2 kStatisticsButtonSize{140, 56};

constexpr int kStatisticsTitleFont = 34;
constexpr int kHeaderFont = 22;
constexpr int kRowFont = 16;
constexpr int kStatisticsButtonFont = 24;

// Lays the page's rows out from the top, one row at a time.
class Rows {
 public:
  // rows: how many figure rows there are under all the headers.
  Rows(Scene& scene, GameObject* root, std::size_t headers, std::size_t rows)
      : scene_(scene), root_(root) {
    // A header takes what Header() moves the cursor by, half a step before it and a step plus 4
    // after it, 38.5 at the full step. Change the two together.
    const float needed =
        static_cast<float>(headers) * (1.5f * kRowStep + 4) + static_cast<float>(rows) * kRowStep;
    // Rows keep the full step while they fit and move closer beyond that. There are 650 units from
    // 320 down to -330; 3 headers and 30 rows need 115.5 + 690 = 805.5, so the step becomes about
    // 23 * 0.81 = 18.6.
    step_ = kRowStep * std::min(1.0f, (kFirstRowY - kLowestRowY) / needed);
  }

  void Header(const std::string& text) {
    y_ -= step_ / 2;
    MakeLabel(scene_, root_, "Header", {{0, y_}, {440, 26}}, text, kHeaderFont);
    y_ -= step_ + 4;
  }
  // A name and its figure; the figure's label shows in the dump under field[index].
  Label* Row(const std::string& name, const std::string& field, int index = -1) {
    Label* title = MakeLabel(scene_, root_, "Name", {{kNameX, y_}, kNameSize}, name, kRowFont);
    title->SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
    Label* value = MakeLabel(scene_, root_, field, {{kValueX, y_}, kValueSize}, "0", kRowFont);
    value->SetAlignment({HorizontalAlign::Right, VerticalAlign::Middle});
    value->SetGroupsDigits(true);
    // A single figure goes by its field name alone; result kinds share one name and are told apart
    // by their index.
    if (index < 0) {
      value->SetField(field);
    } else {
      value->SetField(field, index);
    }
    y_ -= step_;
    return value;
  }

 private:
  Scene& scene_;
  GameObject* root_;
  float y_ = kFirstRowY;
  float step_ = kRowStep;
};

// The rows a machine takes below its header: five figures and its result kinds.
constexpr std::size_t kFigureRows = 5;
// Has to match the number of rows AddCoach makes, as the spacing is worked out from it.
constexpr std::size_t kCoachRows = 3;

// The order of the Row calls is the order on the screen. The kind labels are pushed in the order
// of KindNames, so kinds[k] belongs to names[k]. The caller has already left out machines without
// statistics, so keys is not null here.
StatisticsPage::MachineLabels AddMachine(Rows& rows, const MachineDescriptor& machine) {
  namespace text = statistics_text;
  const std::string prefix(machine.statistics_prefix);
  rows.Header(machine.title.Get());
  StatisticsPage::MachineLabels labels;
  labels.keys = machine.statistics;
  labels.rounds = rows.Row(text::kRounds.Get(), "Txt_" + prefix + "Rounds");
  labels.staked = rows.Row(text::kStaked.Get(), "Txt_" + prefix + "Staked");
  labels.won = rows.Row(text::kWon.Get(), "Txt_" + prefix + "Won");
  labels.return_rate = rows.Row(text::kReturn.Get(), "Txt_" + prefix + "Return");
  labels.biggest_win = rows.Row(text::kBiggestWin.Get(), "Txt_" + prefix + "BiggestWin");
  const std::vector<std::string> names = KindNames(machine);
  for (std::size_t k = 0; k < names.size(); ++k) {
    labels.kinds.push_back(rows.Row(names[k], "Txt_" + prefix + "Kinds", static_cast<int>(k)));
  }
  return labels;
}

StatisticsPage::CoachLabels AddCoach(Rows& rows) {
  namespace text = statistics_text;
  rows.Header(text::kCoach.Get());
  // A braced list evaluates its members from left to right, so the rows are placed in this order
  // and each label lands in its own field of CoachLabels.
  return {rows.Row(text::kDecisions.Get(), "Txt_CoachDecisions"),
          rows.Row(text::kNotBest.Get(), "Txt_CoachNotBest"),
          rows.Row(text::kGivenUp.Get(), "Txt_CoachGivenUp")};
}

Button* AddButton(Scene& scene, GameObject* root, const char* handler, float x,
                  const BilingualText& caption) {
  const Sprite sprite =
      scene.GetResources().sprites.Load(lobby_sprite::kButtonSheet, lobby_sprite::kLinkSprite);
  return MakeButton(scene, root, handler, {{x, kButtonRowY}, kStatisticsButtonSize}, sprite,
                    caption.Get(), kStatisticsButtonFont);
}

}  // namespace

GameObject* BuildStatisticsPage(Scene& scene) {
  // The root has no parent and sits at half the design size, which is why its children's
  // coordinates run from the middle, negative to the left and downwards.
  GameObject* root =
      MakeObject(scene, nullptr, "Statistics",
                 {{kStatisticsDesign.x / 2, kStatisticsDesign.y / 2}, kStatisticsDesign});
  auto* page = root->AddComponent<StatisticsPage>();
  MakeImage(scene, root, "Background", {{0, 0}, kStatisticsDesign},
            scene.GetResources().sprites.Load(lobby_sprite::kBackgroundSheet));
  MakeLabel(scene, root, "Title", {{0, kStatisticsTitleY}, {440, 50}},
            statistics_text::kTitle.Get(), kStatisticsTitleFont);
  Machines counted;
  std::size_t rows_needed = 0;
  bool coached = false;  // the poker machine is played, with its coach
  // Machines without statistics get no section. The row count uses kind_count while AddMachine
  // makes one row per kind name, so the two have to agree for the spacing to come out right.
  for (const MachineDescriptor* machine : MachineShelf::Of(scene)) {
    if (machine->statistics == nullptr) continue;
    counted.push_back(machine);
    rows_needed += kFigureRows + machine->statistics->kind_count;
    // Compared by address: the poker machine has to point at kPokerStatistics itself, not at a
    // copy with the same keys.
    coached = coached || machine->statistics == &kPokerStatistics;
  }
  Rows rows(scene, root, counted.size() + (coached ? 1 : 0),
            rows_needed + (coached ? kCoachRows : 0));
  for (const MachineDescriptor* machine : counted) {
    page->Machines.push_back(AddMachine(rows, *machine));
  }
  if (coached) page->Coach = AddCoach(rows);
  AddButton(scene, root, "BTN_StatsBack", -kStatisticsButtonX, statistics_text::kBack)
      ->Bind("BTN_StatsBack", [page] { page->BTN_StatsBack(); });
  AddButton(scene, root, "BTN_StatsHistory", 0, history_text::kOpen)
      ->Bind("BTN_StatsHistory", [page] { page->BTN_StatsHistory(); });
  AddButton(scene, root, "BTN_StatsReset", kStatisticsButtonX, statistics_text::kReset)
      ->Bind("BTN_StatsReset", [page] { page->BTN_StatsReset(); });
  page->Cs_Tip = BuildMessageDialog(scene, root, kStatisticsDesign);
  return root;
}

void RegisterStatisticsResources(Resources& resources,
                                 std::vector<const StatisticsKeys*> machines) {
  resources.templates.AddScreen(std::string(StatisticsPage::kTemplatePath), BuildStatisticsPage);
  // The handler takes over the list and keeps it after this call returns, but it holds only
  // pointers, so the StatisticsKeys must live as long as the mode can be used. The coach's score
  // is cleared whichever machines are listed.
  ButtonModes::Set(statistics_text::kModeReset, ModeButton::Go, [machines = std::move(machines)] {
    ResetStatistics(machines);
    ResetCoachStatistics();
  });
}

}  // namespace pa
