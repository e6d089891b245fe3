/*
 * Builds small scenes with the UI factory and checks how buttons dim their captions and how labels
 * turn text into vertices. A label keeps its mesh until something that shapes it changes; the next
 * Mesh call then rebuilds it and hands it to the modifiers on the same object through a
 * VertexHelper. CountingModifier sits on the tested label to make those rebuilds countable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"

namespace pa {
namespace {

TEST(ButtonUsable, ANonInteractableButtonDimsItsFirstLabelAndKeepsItsColour) {
  Scene scene;
  Button* button = MakeButton(scene, nullptr, "Btn_DEAL", {{100, 100}, {80, 40}}, {}, "DEAL", 20);
  Label* caption = button->FirstLabel();
  ASSERT_NE(caption, nullptr);
  caption->SetColor({1, 0.5f, 0, 1});
  // A second label deeper down is not the caption.
  MakeLabel(scene, &caption->Object(), "inner", {}, "x", 10);

  button->SetUsable(false);
  EXPECT_FALSE(button->Interactable());
  // Only alpha moves, to 0.3 when unusable and back to 1 when usable; a caption tinted by the game
  // keeps its red, green and blue.
  EXPECT_EQ(caption->GetColor(), (Color{1, 0.5f, 0, 0.3f}));
  button->SetUsable(true);
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(caption->GetColor(), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(button->OwnImage(), button->Object().GetComponent<Image>());
}

TEST(ButtonUsable, TheFirstLabelIsFoundOnAHiddenCaptionToo) {
  Scene scene;
  Button* button = MakeButton(scene, nullptr, "Btn", {{0, 0}, {10, 10}}, {}, "OK", 20);
  // The search for the caption has to include inactive objects, or a button would come back
  // undimmed once its hidden caption is shown again.
  button->FirstLabel()->Object().SetActive(false);
  button->SetUsable(false);
  EXPECT_FLOAT_EQ(button->FirstLabel()->GetColor().a, 0.3f);
}

// Counts the rebuilds it sees and paints the first vertex red.
class CountingModifier final : public Component, public MeshModifier {
 public:
  std::string_view TypeName() const override { return "CountingModifier"; }
  void ModifyMesh(VertexHelper& mesh) override {
    ++calls;
    last_count = mesh.VertexCount();
    // An empty text still reaches the modifier, with no vertex to paint.
    if (mesh.VertexCount() == 0) return;
    UiVertex v = mesh.GetVertex(0);
    v.color = {255, 0, 0, 255};
    mesh.SetVertex(0, v);
  }
  int calls = 0;
  int last_count = -1;
};

class LabelMesh : public ::testing::Test {
 protected:
  Scene scene_;
  Label* label_ = MakeLabel(scene_, nullptr, "Txt", {{0, 0}, {200, 100}}, "ab c", 20);
  CountingModifier* modifier_ = label_->Object().AddComponent<CountingModifier>();
};

// Vertices come four to a character, so b starts at index 4 and c at 8. Alpha 0.5 becomes 128, as
// 0.5 * 255 = 127.5 is rounded up.
TEST_F(LabelMesh, OneQuadPerVisibleCharacterInTheLabelColour) {
  label_->SetColor({0, 0, 1, 0.5f});
  const auto& mesh = label_->Mesh();
  ASSERT_EQ(mesh.size(), 12u);  // "a", "b", "c": the blank takes room only
  EXPECT_EQ(mesh[1].color, (Color32{0, 0, 255, 128}));
  EXPECT_EQ(mesh[0].color, (Color32{255, 0, 0, 255}));  // the modifier's write stays
  EXPECT_LT(mesh[4].position.x, mesh[8].position.x);
}

TEST_F(LabelMesh, TheModifierRunsOnEveryRebuildAndOnlyThen) {
  label_->Mesh();
  label_->Mesh();
  EXPECT_EQ(modifier_->calls, 1);
  EXPECT_EQ(modifier_->last_count, 12);
  label_->SetText("ab c");  // unchanged text: nothing to rebuild
  label_->Mesh();
  EXPECT_EQ(modifier_->calls, 1);
  for (auto change : std::vector<std::function<void()>>{
           [&] { label_->SetText("xyz!"); },
           [&] { label_->SetAlpha(0.3f); },
           [&] { label_->SetFontSize(30); },
           [&] {
             label_->SetAlignment({HorizontalAlign::Left, VerticalAlign::Top});
           },
           [&] {
             label_->Object().SetSize({300, 100});
           },
           [&] { label_->MarkMeshDirty(); },
       }) {
    // The count is taken anew for each change, so every one of them must cause exactly one rebuild
    // by itself.
    const int before = modifier_->calls;
    change();
    label_->Mesh();
    EXPECT_EQ(modifier_->calls, before + 1);
  }
  label_->SetText("");
  EXPECT_TRUE(label_->Mesh().empty());
  EXPECT_EQ(modifier_->last_count, 0);
}

TEST_F(LabelMesh, ASecondLineLiesBelowTheFirstAndWideCharactersTakeMoreRoom) {
  label_->SetText("目前\nab");
  const auto& mesh = label_->Mesh();
  // Four visible characters give 16 vertices and the line break gives none, so index 8 is the
  // first vertex of the second line. The y axis points up, hence the greater y for the first line.
  ASSERT_EQ(mesh.size(), 16u);
  EXPECT_GT(mesh[0].position.y, mesh[8].position.y);
  // Vertices 0 and 2 of a quad are opposite corners, so their x difference is its width.
  const float wide = mesh[2].position.x - mesh[0].position.x;
  const float narrow = mesh[10].position.x - mesh[8].position.x;
  EXPECT_GT(wide, narrow);
}

TEST_F(LabelMesh, BadUtf8StillLaysOut) {
  label_->SetText(std::string("a\xff\xe7", 3));
  // Three quads: the letter and one for each of the two bad bytes, which are neither dropped nor
  // end the text.
  EXPECT_EQ(label_->Mesh().size(), 12u);
}

TEST(LabelField, ArrayEntriesAreNamedWithTheirIndex) {
  Label label;
  label.SetField("Txt_Bet", 3);
  EXPECT_EQ(label.Field(), "Txt_Bet[3]");
}

TEST(VertexHelperBounds, OutsideTheMeshReadsADefaultAndWritesNothing) {
  std::vector<UiVertex> vertices(2);
  VertexHelper helper(vertices);
  UiVertex red;
  red.color = {255, 0, 0, 255};
  // With two vertices the valid indices are 0 and 1, so 2 is the first one past the end.
  helper.SetVertex(2, red);
  helper.SetVertex(-1, red);
  EXPECT_EQ(helper.GetVertex(5).color, Color32{});
  EXPECT_EQ(vertices[0].color, Color32{});
  EXPECT_EQ(vertices[1].color, Color32{});
}

}  // namespace
}  // namespace pa
