#include "shell/cs_msg_tip.h"

#include "platform/game_object.h"
#include "platform/label.h"
#include "shell/button_modes.h"

namespace pa {
namespace {

void ShowCaption(Label* caption, GameObject* button, const std::string& text) {
  if (text.empty()) {
    button->SetActive(false);
    return;
  }
  caption->SetText(text);
  button->SetActive(true);
}

}  // namespace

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
  ButtonModes::Act(Go_Mode, ModeButton::Go);
  CloseMsgTip();
}

void Cs_MsgTip::MyBTN_OK() {
  ButtonModes::Act(Go_Mode, ModeButton::Ok);
  CloseMsgTip();
}

void Cs_MsgTip::MyBTN_NO() { CloseMsgTip(); }

void Cs_MsgTip::CloseMsgTip() { Object().SetActive(false); }

}  // namespace pa
