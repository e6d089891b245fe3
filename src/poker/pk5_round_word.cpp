/*
 * Chooses the short text that stands in for the win label while that is empty. WordFor derives it
 * afresh from the flow and the round, and OnFrame copies it to the label and hides the label's
 * object when there is no word.
 */
#include "poker/pk5_round_word.h"

#include <algorithm>
#include <iterator>

#include "platform/game_object.h"
#include "platform/label.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"

namespace pa {
namespace {

bool In(std::initializer_list<Pk5Flow> states) {
  return std::find(states.begin(), states.end(), Play5PK::Shared().Play_PA) != states.end();
}

}  // namespace

std::string Pk5RoundWord::WordFor(const Play5PK& ui) {
  // The win's own label speaks for a won round and for the double-up's result.
  if (ui.Txt_WinScore == nullptr || !ui.Txt_WinScore->Text().empty()) return "";
  if (In({Pk5Flow::kWaitNext, Pk5Flow::kWaitNext01, Pk5Flow::kWaitNext02})) {
    return ui.Round.WinScore <= 0 ? poker_text::kNoWin.Get() : "";
  }
  // The amount is copied from the bet label, so both show the same grouping of digits.
  const bool staked = ui.Round.TotalBet > 0 && ui.Txt_TotalBet != nullptr;
  if (staked && In({Pk5Flow::kIniAgain, Pk5Flow::kInit, Pk5Flow::kBet})) {
    return poker_text::kRoundBet.Get() + ui.Txt_TotalBet->Text();
  }
  return "";
}

void Pk5RoundWord::OnFrame() {
  if (PlayUI == nullptr || Txt_RoundWord == nullptr) return;
  const std::string word = WordFor(*PlayUI);
  // The text is set only when it differs, as this runs every frame.
  if (Txt_RoundWord->Text() != word) Txt_RoundWord->SetText(word);
  Txt_RoundWord->Object().SetActive(!word.empty());
}

}  // namespace pa
