// A compare round kept in the store, taken up by a new compare game: the cards, figures and
// buttons as the round stood when it was kept, and its flow goes on from there.
#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "poker/compare_round.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"
#include "poker/play_5pk_ui.h"

namespace pa {
namespace {

// What a flow leaves usable besides the bet buttons and Compare (a choice is not kept, so
// Compare waits for one): Score, Close, the choice hint.
struct KeptCompareButtons {
  CompareFlow flow;
  bool score;
  bool close;
  bool hint;
};

constexpr KeptCompareButtons kKeptCompareButtons[] = {
    {CompareFlow::kIni5Card, false, true, false},   {CompareFlow::kSltCompare, false, true, true},
    {CompareFlow::kCkCompare, false, false, false}, {CompareFlow::kShowAdd, true, false, false},
    {CompareFlow::kDoAdd, false, false, false},     {CompareFlow::kDelay, false, false, false},
    {CompareFlow::kShowOver, false, true, false},
};

KeptCompareButtons KeptButtonsOf(CompareFlow flow) {
  for (const KeptCompareButtons& buttons : kKeptCompareButtons) {
    if (buttons.flow == flow) return buttons;
  }
  return {flow, false, true, false};
}

// The figure the win box shows: the judged win, then what is still to count in.
std::int64_t KeptWinBox(const CompareRound& round) {
  if (round.Play_PA == CompareFlow::kShowAdd) return round.Cmp_WinScore;
  if (round.Play_PA == CompareFlow::kDoAdd) return round.NeedAddScore;
  return 0;
}

}  // namespace

void Cs_ComPareUI::TakeUp(const CompareRound& round) {
  Shared() = round;
  taking_up_ = true;
}

void Cs_ComPareUI::ShowKeptRound() {
  const CompareRound& round = Shared();
  const KeptCompareButtons buttons = KeptButtonsOf(round.Play_PA);
  // The bet buttons stay lit from the first choice on, as in a game never cut off.
  Set_Btn_Com(kAllBetTypes, round.Lv > 1 || round.Play_PA != CompareFlow::kIni5Card);
  if (round.c_type > 0) {
    ShowButtonPicture(Btn_CmpType[static_cast<std::size_t>(round.c_type - 1)],
                      2 * round.c_type - 1);
  }
  poker_ui::SetUsable(Btn_Compare, false);
  poker_ui::SetUsable(Btn_Score, buttons.score);
  poker_ui::SetUsable(Btn_Close, buttons.close);
  if (Img_SltTip != nullptr) Img_SltTip->Object().SetActive(buttons.hint);
  ShowKeptCards();
  poker_ui::SetText(Txt_WinScore, std::to_string(KeptWinBox(round)));
  poker_ui::SetText(Txt_Bet, std::to_string(PK5_Data::Get().CompareScore));
  ShowLevel();
  NowTimer.Restart();
  if (round.Play_PA == CompareFlow::kShowOver && round.Lv > kCompareLevels) ShowLevelBonus();
}

void Cs_ComPareUI::ShowKeptCards() {
  const auto row = ShownHistoryRow(Shared());
  for (std::size_t k = 0; k < Img_Card.size(); ++k) ShowCardNum(Img_Card[k], row[k]);
  ShowCardNum(Img_BigCard, ShownCompareCard(Shared()));
}

}  // namespace pa
