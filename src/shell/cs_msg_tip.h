#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "shell/button_modes.h"

namespace pa {

class GameObject;
class Label;

// The modal message box of a screen: a note and up to three buttons (GO, OK, NO). The
// caller activates the dialog's object, then calls SetText; a press acts on Go_Mode and
// hides the dialog.
class Cs_MsgTip final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_MsgTip"; }

  // Fills the note and shows exactly the buttons that got a caption; a button without one
  // is hidden and its label keeps its old text. Does not activate the dialog itself.
  void SetText(const std::string& ShowWord, const std::string& No, const std::string& Go,
               const std::string& Ok, const std::string& go_Mode);

  void MyBTN_GO();
  void MyBTN_OK();
  void MyBTN_NO();
  void CloseMsgTip();

  Label* Tx_Note = nullptr;
  Label* Tx_NoteLeft = nullptr;
  Label* Tx_GO = nullptr;
  Label* Tx_OK = nullptr;
  Label* Tx_NO = nullptr;
  GameObject* Btn_GO = nullptr;
  GameObject* Btn_OK = nullptr;
  GameObject* Btn_NO = nullptr;
  std::string Go_Mode;

 private:
  void ActOnMode(ModeButton button);
};

}  // namespace pa
