#include "platform/label.h"

#include "platform/game_object.h"

namespace pa {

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

const std::vector<UiVertex>& Label::Mesh() {
  if (dirty_ || Object().Size() != built_size_) Rebuild();
  return mesh_;
}

void Label::Rebuild() {
  built_size_ = Object().Size();
  dirty_ = false;
  mesh_ = LayOutText(text_, font_size_, align_, built_size_, ToColor32(color_));
  VertexHelper helper(mesh_);
  for (Component* c : Object().Components()) {
    if (auto* modifier = dynamic_cast<MeshModifier*>(c)) modifier->ModifyMesh(helper);
  }
}

}  // namespace pa
