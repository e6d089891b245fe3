#include "shell/text_gradient.h"

#include <algorithm>
#include <cstdint>

namespace pa {
namespace {

// Truncated toward zero, low 8 bits kept; with t in [0, 1] the blend stays in 0..255.
std::uint8_t Blend(std::uint8_t bottom, std::uint8_t top, float t) {
  const float value = static_cast<float>(bottom) + (static_cast<float>(top) - bottom) * t;
  return static_cast<std::uint8_t>(static_cast<int>(value) & 0xFF);
}

Color32 BlendColor(const Color32& bottom, const Color32& top, float t) {
  return {Blend(bottom.r, top.r, t), Blend(bottom.g, top.g, t), Blend(bottom.b, top.b, t),
          Blend(bottom.a, top.a, t)};
}

}  // namespace

void TextGradient::ModifyMesh(VertexHelper& mesh) {
  const int count = mesh.VertexCount();
  if (count == 0) return;
  float bottom = mesh.GetVertex(0).position.y;
  float top = bottom;
  for (int i = 1; i < count; ++i) {
    const float y = mesh.GetVertex(i).position.y;
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  const float height = top - bottom;
  for (int i = 0; i < count; ++i) {
    UiVertex vertex = mesh.GetVertex(i);
    // A mesh without height has no visible area; it takes the top colour.
    const float t =
        height > 0 ? std::clamp((vertex.position.y - bottom) / height, 0.0f, 1.0f) : 1.0f;
    vertex.color = BlendColor(bottomColor, topColor, t);
    mesh.SetVertex(i, vertex);
  }
}

}  // namespace pa
