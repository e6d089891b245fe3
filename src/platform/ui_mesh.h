#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace pa {

// One vertex of a label's mesh. Positions are relative to the label object's centre, in
// design pixels with y up, so a higher y is higher on the screen.
struct UiVertex {
  Vec3 position;
  Color32 color;
  Vec2 uv;  // place inside the character's box, (0, 0) bottom left to (1, 1) top right
};

// The view of a mesh handed to a mesh modifier: read and write vertex i of VertexCount().
class VertexHelper {
 public:
  explicit VertexHelper(std::vector<UiVertex>& vertices) : vertices_(vertices) {}

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  // An index outside the mesh reads a default vertex and writes nothing.
  UiVertex GetVertex(int i) const;
  void SetVertex(int i, const UiVertex& vertex);

 private:
  bool Has(int i) const { return i >= 0 && i < VertexCount(); }
  std::vector<UiVertex>& vertices_;
};

// A component that implements this on a label's object rewrites the label's mesh each time
// the label rebuilds it (colour effects such as a gradient).
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

inline UiVertex VertexHelper::GetVertex(int i) const {
  return Has(i) ? vertices_[static_cast<std::size_t>(i)] : UiVertex{};
}

inline void VertexHelper::SetVertex(int i, const UiVertex& vertex) {
  if (Has(i)) vertices_[static_cast<std::size_t>(i)] = vertex;
}

}  // namespace pa
