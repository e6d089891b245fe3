/*
 * Picks one message dialog among those under the current screen and turns it into JSON for the
 * dump.
 */
#include "shell/message_dialog_dump.h"

#include "platform/label.h"
#include "platform/scene.h"
#include "shell/cs_msg_tip.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

const Cs_MsgTip* ScreenDialog(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  if (screen == nullptr) return nullptr;
  const Cs_MsgTip* first = nullptr;
  const Cs_MsgTip* shown = nullptr;
  for (const GameObject* object : scene.DrawOrder()) {
    // Climbs to the screen's root; for an object outside the screen it ends at null, and the
    // object is skipped.
    const GameObject* up = object;
    while (up != nullptr && up != screen) up = up->Parent();
    const Cs_MsgTip* tip = up ? object->GetComponent<Cs_MsgTip>() : nullptr;
    if (tip == nullptr) continue;
    if (first == nullptr) first = tip;
    // Overwritten at each shown dialog, so the last one in draw order wins.
    if (object->ActiveInHierarchy()) shown = tip;
  }
  return shown ? shown : first;
}

OrderedJson Caption(const Label* caption, const GameObject* button) {
  // Asks for the button's own flag, so a hidden dialog still gives the captions of its switched-on
  // buttons.
  return button->ActiveSelf() ? OrderedJson(caption->Text()) : OrderedJson(nullptr);
}

}  // namespace

nlohmann::ordered_json DumpMessageDialog(Scene& scene) {
  const Cs_MsgTip* tip = ScreenDialog(scene);
  if (tip == nullptr) return nullptr;
  return {
      {"active", tip->Object().ActiveInHierarchy()}, {"note", tip->Tx_Note->Text()},
      {"GO", Caption(tip->Tx_GO, tip->Btn_GO)},      {"OK", Caption(tip->Tx_OK, tip->Btn_OK)},
      {"NO", Caption(tip->Tx_NO, tip->Btn_NO)},      {"mode", tip->Go_Mode},
  };
}

}  // namespace pa
