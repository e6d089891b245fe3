#pragma once

#include <algorithm>
#include <vector>

#include "platform/label.h"
#include "platform/ui_mesh.h"

namespace pa::test {

// The width the label's text takes as the screen lays it out.
inline float LaidOutTextWidth(Label& label) {
  const std::vector<UiVertex> mesh = label.Mesh();
  if (mesh.empty()) return 0;
  const auto [lo, hi] = std::minmax_element(
      mesh.begin(), mesh.end(),
      [](const UiVertex& a, const UiVertex& b) { return a.position.x < b.position.x; });
  return hi->position.x - lo->position.x;
}

}  // namespace pa::test
