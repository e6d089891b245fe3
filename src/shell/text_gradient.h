#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/ui_mesh.h"

namespace pa {

// A vertical two-colour gradient over a whole label (all its lines together): the highest
// vertex takes topColor, the lowest bottomColor, the rest a blend by height. The label calls
// it whenever it rebuilds its mesh; the label's own colour is replaced, not blended.
class TextGradient final : public Component, public MeshModifier {
 public:
  std::string_view TypeName() const override { return "TextGradient"; }
  void ModifyMesh(VertexHelper& mesh) override;

  Color32 topColor{255, 255, 255, 255};
  Color32 bottomColor{0, 0, 0, 255};
};

}  // namespace pa
