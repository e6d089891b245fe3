/*
 * Fills a message box and carries out the press that answers it. SetText stores the mode along
 * with the captions; GO and OK later look up their action under that mode, while NO just hides the
 * box.
 */
#include "shell/cs_msg_tip.h"

#include "platform/game_object.h"
#include "platform/label.h"
#include "shell/button_modes.h"
#include "shell/leaving_settlement.h"

namespace pa {
namespace {

void ShowCaption(Label* caption, GameObject* button, const std::string& text) {
  // An empty caption means the button is not offered, so captions left from an earlier message
  // never show.
  if (text.empty()) {
    button->SetActive(false);
    return;
  }
  caption->SetText(text);
  button->SetActive(true);
}

}  // namespace

// A confirmed exit first settles the machine, so the win on show is stored before the
// screen goes.
void Cs_MsgTip::ActOnMode(ModeButton button) {
  if (ButtonModes::LeavesScreen(Go_Mode, button)) SettleOpenMachine(GetScene());
  ButtonModes::Act(Go_Mode, button);
}

void Cs_MsgTip::SetText(const std::string& ShowWord, const std::string& No, const std::string& Go,
                        const std::string& Ok, const std::string& go_Mode) {
  Tx_Note->SetText(ShowWord);
  Tx_NoteLeft->SetText("");
  ShowCaption(Tx_GO, Btn_GO, Go);
  ShowCaption(Tx_NO, Btn_NO, No);
  ShowCaption(Tx_OK, Btn_OK, Ok);
  Go_Mode = go_Mode;
}

void Cs_MsgTip::MyBTN_GO() {
  // The action runs before the close, so the dialog ends up hidden whatever the action did to it.
  ActOnMode(ModeButton::Go);
  CloseMsgTip();
}

void Cs_MsgTip::MyBTN_OK() {
  ActOnMode(ModeButton::Ok);
  CloseMsgTip();
}

void Cs_MsgTip::MyBTN_NO() { CloseMsgTip(); }

void Cs_MsgTip::CloseMsgTip() { Object().SetActive(false); }

}  // namespace pa
