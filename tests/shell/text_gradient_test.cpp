/*
 * Checks that TextGradient recolours a mesh by vertex height, from bottomColor at the lowest
 * vertex to topColor at the highest. Most cases feed hand-made vertices straight to ModifyMesh
 * through Graded; the last one attaches the component to a real label and reads the mesh the label
 * builds, which shows that the effect takes part in each rebuild.
 */
#include "shell/text_gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"

namespace pa {
namespace {

// The colour 9, 9, 9, 9 matches no expected result, so a vertex the effect missed stands out.
UiVertex VertexAt(float y) { return {{1, y, 0}, {9, 9, 9, 9}, {0.25f, 0.75f}}; }

std::vector<UiVertex> Graded(std::vector<UiVertex> vertices, Color32 top = {255, 255, 255, 255},
                             Color32 bottom = {0, 0, 0, 255}) {
  TextGradient gradient;
  gradient.topColor = top;
  gradient.bottomColor = bottom;
  // The helper edits this function's own copy of the vertices in place, which is why the vector
  // itself is returned afterwards.
  VertexHelper helper(vertices);
  gradient.ModifyMesh(helper);
  return vertices;
}

TEST(TextGradient, BlendsByHeightTruncatingEachChannel) {
  // Heights run from -10 to 30, a span of 40: y 10 lies 20 / 40 = 0.5 of the way up and y 0 lies
  // 10 / 40 = 0.25. The vertices are out of order on purpose, as the ends must be found by height
  // and not by position in the list.
  const auto mesh = Graded({VertexAt(10), VertexAt(-10), VertexAt(0), VertexAt(20), VertexAt(30)});
  EXPECT_EQ(mesh[0].color, (Color32{127, 127, 127, 255}));  // 255 x 0.5 = 127.5
  EXPECT_EQ(mesh[1].color, (Color32{0, 0, 0, 255}));        // lowest: bottomColor
  EXPECT_EQ(mesh[2].color, (Color32{63, 63, 63, 255}));     // 255 x 0.25
  EXPECT_EQ(mesh[4].color, (Color32{255, 255, 255, 255}));  // highest: topColor
  // Only the colour changes.
  EXPECT_EQ(mesh[0].position, (Vec3{1, 10, 0}));
  EXPECT_EQ(mesh[0].uv, (Vec2{0.25f, 0.75f}));
}

TEST(TextGradient, RunsFromBottomToTopColourInEitherDirectionPerChannel) {
  const Color32 top{0, 200, 10, 0};
  const Color32 bottom{255, 100, 10, 255};
  const auto mesh = Graded({VertexAt(0), VertexAt(1), VertexAt(4)}, top, bottom);
  EXPECT_EQ(mesh[0].color, bottom);
  // y 1 in a span of 4 is a quarter of the way up. Channels may rise, fall or stay level, and
  // alpha is blended like the others.
  EXPECT_EQ(mesh[1].color, (Color32{191, 125, 10, 191}));  // 255 - 63.75, 100 + 25
  EXPECT_EQ(mesh[2].color, top);
}

TEST(TextGradient, AFlatMeshTakesTheTopColourAndAnEmptyOneIsLeftAlone) {
  // Equal heights leave a span of zero, which cannot be divided by, so this case has a fixed
  // answer: topColor.
  for (const auto& vertex : Graded({VertexAt(5), VertexAt(5)})) {
    EXPECT_EQ(vertex.color, (Color32{255, 255, 255, 255}));
  }
  EXPECT_TRUE(Graded({}).empty());
}

// The label runs the effect on every rebuild and the gradient spans both lines as one.
TEST(TextGradient, OneGradientOverEveryLineOfALabel) {
  Scene scene;
  Label* label = MakeLabel(scene, nullptr, "Txt", {{0, 0}, {200, 100}}, "ab\ncd", 20);
  // Pure red has no green, so equal and non-zero red and green further down can only come from the
  // gradient.
  label->SetColor({1, 0, 0, 1});
  auto* gradient = label->Object().AddComponent<TextGradient>();
  const auto& mesh = label->Mesh();
  // Four letters with four vertices each; the line break adds none.
  ASSERT_EQ(mesh.size(), 16u);
  const auto [low, high] = std::minmax_element(
      mesh.begin(), mesh.end(),
      [](const UiVertex& a, const UiVertex& b) { return a.position.y < b.position.y; });
  EXPECT_EQ(high->color, gradient->topColor);
  EXPECT_EQ(low->color, gradient->bottomColor);
  // Vertex 1 is the top left of "a", vertex 9 the top left of "c" on the line below.
  EXPECT_GT(mesh[1].color.r, mesh[9].color.r);
  EXPECT_GT(mesh[9].color.r, 0);
  EXPECT_EQ(mesh[9].color.r, mesh[9].color.g);  // the label's red is replaced

  gradient->topColor = {0, 0, 255, 255};
  // Asks for a rebuild, in which the effect runs again with the new topColor.
  label->MarkMeshDirty();
  EXPECT_EQ(std::max_element(
                label->Mesh().begin(), label->Mesh().end(),
                [](const UiVertex& a, const UiVertex& b) { return a.position.y < b.position.y; })
                ->color,
            (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace pa
