/*
 * Turns a label's text and style into vertices on demand. The setters here mark the label dirty
 * only when a value really changes; Mesh then rebuilds once, however many of them ran, and
 * otherwise hands back the stored vertices. Grouped labels hold one shared list of raw pointers,
 * which a label leaves in its destructor or on joining another group.
 */
#include "platform/label.h"

#include "platform/digit_groups.h"
#include "platform/game_object.h"

namespace pa {

Label::~Label() {
  if (size_group_) std::erase(*size_group_, this);
}

void Label::ShareOneSize(const std::vector<Label*>& labels) {
  const auto group = std::make_shared<std::vector<Label*>>(labels);
  for (Label* label : labels) {
    if (label->size_group_) std::erase(*label->size_group_, label);
    label->size_group_ = group;
  }
}

const std::vector<Label*>& Label::SizeGroup() const {
  static const std::vector<Label*> kNone;
  return size_group_ ? *size_group_ : kNone;
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Label::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  dirty_ = true;
}

void Label::SetFontSize(int size) {
  if (size == font_size_) return;
  font_size_ = size;
  dirty_ = true;
}

void Label::SetAlignment(TextAlign align) {
  if (align.horizontal == align_.horizontal && align.vertical == align_.vertical) return;
  align_ = align;
  dirty_ = true;
}

void Label::SetGroupsDigits(bool on) {
  if (on == groups_digits_) return;
  groups_digits_ = on;
  dirty_ = true;
}

std::string Label::DrawnText() const { return groups_digits_ ? GroupDigits(text_) : text_; }

const std::vector<UiVertex>& Label::Mesh() {
  // SetSize on the object does not notify the label, so the size is compared here.
  if (dirty_ || Object().Size() != built_size_) Rebuild();
  return mesh_;
}

void Label::Rebuild() {
  built_size_ = Object().Size();
  dirty_ = false;
  // Starting from a fresh layout keeps modifiers from stacking on their earlier output.
  mesh_ = LayOutText(DrawnText(), font_size_, align_, built_size_, ToColor32(color_));
  VertexHelper helper(mesh_);
  for (Component* c : Object().Components()) {
    if (auto* modifier = dynamic_cast<MeshModifier*>(c)) modifier->ModifyMesh(helper);
  }
}

}  // namespace pa
