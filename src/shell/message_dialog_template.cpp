/*
 * Builds a hidden message dialog from the shared overlay parts and ties its buttons to a Cs_MsgTip
 * component. The component sits on the overlay's root, and its fields are filled while the labels
 * and buttons are made.
 */
#include "shell/message_dialog_template.h"

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/cs_msg_tip.h"
#include "shell/overlay_layout.h"

namespace pa {
namespace {

// A button of the dialog: its handler, its caption's field, where it stands in the bottom
// row (a part of the box's width from its centre) and its picture.
struct ButtonPlace {
  const char* handler;
  const char* caption_field;
  float x;
  int sprite;
};
// On a 480 wide design the box is 412.8 wide, so 0.33 puts a button's centre about 136 from the
// middle.
constexpr ButtonPlace kGoPlace{"MyBTN_GO", "Tx_GO", -0.33f, overlay::kGoSprite};
constexpr ButtonPlace kOkPlace{"MyBTN_OK", "Tx_OK", 0.0f, overlay::kOkSprite};
constexpr ButtonPlace kNoPlace{"MyBTN_NO", "Tx_NO", 0.33f, overlay::kNoSprite};

// Hands the label and the object back through the reference parameters, which are the dialog's own
// fields, and returns the button for binding.
Button* AddDialogButton(Scene& scene, const overlay::Layout& box, const ButtonPlace& place,
                        Label*& caption, GameObject*& object) {
  Button* button = overlay::AddButton(scene, box, place.handler, place.x, place.sprite);
  caption = button->FirstLabel();
  caption->SetField(place.caption_field);
  object = &button->Object();
  object->SetActive(false);
  return button;
}

}  // namespace

Cs_MsgTip* BuildMessageDialog(Scene& scene, GameObject* parent, Vec2 design_size) {
  const overlay::Layout box = overlay::MakeOverlay(scene, parent, "MsgTip", design_size);
  auto* tip = box.root->AddComponent<Cs_MsgTip>();
  tip->Tx_Note = overlay::AddText(scene, box, "Tx_Note", 0.16f, 0.5f, 26, "");
  tip->Tx_Note->SetGroupsDigits(true);  // "+ 300 ... $：1,300" reads as every balance does
  tip->Tx_NoteLeft = overlay::AddText(scene, box, "Tx_NoteLeft", -0.14f, 0.12f, 20, "");
  // The handler keeps a bare pointer to the component, so it must not run once the component is
  // gone.
  AddDialogButton(scene, box, kGoPlace, tip->Tx_GO, tip->Btn_GO)->Bind("MyBTN_GO", [tip] {
    tip->MyBTN_GO();
  });
  AddDialogButton(scene, box, kOkPlace, tip->Tx_OK, tip->Btn_OK)->Bind("MyBTN_OK", [tip] {
    tip->MyBTN_OK();
  });
  AddDialogButton(scene, box, kNoPlace, tip->Tx_NO, tip->Btn_NO)->Bind("MyBTN_NO", [tip] {
    tip->MyBTN_NO();
  });
  // Hides the whole dialog; the buttons have their own flags, so showing the root alone brings up
  // none of them.
  box.root->SetActive(false);
  return tip;
}

void RegisterMessageDialogResources(Resources& resources) {
  overlay::RegisterSprites(resources.sprites);
}

}  // namespace pa
