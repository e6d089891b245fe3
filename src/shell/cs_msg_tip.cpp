#include "shell/cs_msg_tip.h"

#include "little_mary/cs_play_ma_li_ui.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "poker/play_5pk.h"

namespace pa {
namespace {

enum class Press { Go, Ok };

// What a press does besides closing, by mode; every mode not listed ("AdsPoint",
// "Nothing", "" ...) and the NO button only close.
struct ModeRule {
  std::string_view mode;
  Press button;
  void (*set_flow)(const std::string&);
  const char* flow;
};

constexpr ModeRule kModeRules[] = {
    {"ShowAD", Press::Ok, &Cs_PlayMaLi_UI::SetPlayFlow_A, "PA_Ads_cnt01"},
    {"GoLobby", Press::Go, &Cs_PlayMaLi_UI::SetPlayFlow_A, "PA_GoLobby"},
    {"5PKGoLobby", Press::Go, &Play5PK::ChangePlayFlow, "PA_GoLobby"},
};

void ActOnMode(const std::string& mode, Press button) {
  for (const ModeRule& rule : kModeRules) {
    if (rule.mode == mode && rule.button == button) rule.set_flow(rule.flow);
  }
}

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
  ActOnMode(Go_Mode, Press::Go);
  CloseMsgTip();
}

void Cs_MsgTip::MyBTN_OK() {
  ActOnMode(Go_Mode, Press::Ok);
  CloseMsgTip();
}

void Cs_MsgTip::MyBTN_NO() { CloseMsgTip(); }

void Cs_MsgTip::CloseMsgTip() { Object().SetActive(false); }

}  // namespace pa
