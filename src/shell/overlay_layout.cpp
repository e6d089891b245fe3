/*
 * Lays out the overlay that the dialogs share. MakeOverlay comes first and returns a Layout; the
 * text and button calls then use its box size for positions and its scale for fonts and button
 * sizes.
 */
#include "shell/overlay_layout.h"

#include <cmath>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"

namespace pa::overlay {
namespace {

constexpr float kReferenceWidth = 480;
constexpr Vec2 kBoxPart{0.86f, 0.42f};  // of the design size
constexpr Vec2 kButtonSize{110, 52};    // at the reference width
constexpr float kButtonRow = -0.34f;    // of the box's height, from its centre
constexpr Color kShade{0, 0, 0, 0.6f};

// Rounds to the nearest: size 26 on a 640 wide design (scale 1.333) becomes 35.
int OverlayScaled(int size, float scale) { return static_cast<int>(std::lround(size * scale)); }

}  // namespace

// A 480 by 854 design gets a box of 412.8 by about 358.7.
Layout MakeOverlay(Scene& scene, GameObject* parent, std::string name, Vec2 design_size) {
  return MakeOverlay(scene, parent, std::move(name), design_size,
                     {design_size.x * kBoxPart.x, design_size.y * kBoxPart.y});
}

Layout MakeOverlay(Scene& scene, GameObject* parent, std::string name, Vec2 design_size,
                   Vec2 box_size) {
  Image* shade = MakeImage(scene, parent, std::move(name), {{0, 0}, design_size});
  shade->SetColor(kShade);
  GameObject* root = &shade->Object();
  // The box hangs under this shade, so switching the root on or off takes everything with it.
  root->SetModal(true);
  Image* box = MakeImage(scene, root, "Box", {{0, 0}, box_size},
                         scene.GetResources().sprites.Load(kBoxSheet));
  // The scale comes from the design width alone, so a box of its own size keeps the usual fonts
  // and buttons.
  return {root, &box->Object(), box_size, design_size.x / kReferenceWidth};
}

Label* AddText(Scene& scene, const Layout& box, const std::string& field, float y, float height,
               int font_size, std::string text) {
  const Rect rect{{0, box.box_size.y * y}, {box.box_size.x * 0.9f, box.box_size.y * height}};
  Label* label = MakeLabel(scene, box.box, field.empty() ? "Text" : field, rect, std::move(text),
                           OverlayScaled(font_size, box.scale));
  // A label without a field is only called "Text" and gets no field.
  if (!field.empty()) label->SetField(field);
  return label;
}

Button* AddButton(Scene& scene, const Layout& box, const std::string& name, float x, int sprite) {
  // Places follow the box but sizes follow the design: at scale 1, neighbours 0.33 apart overlap
  // in a box narrower than about 333.
  const Rect rect{{box.box_size.x * x, box.box_size.y * kButtonRow},
                  {kButtonSize.x * box.scale, kButtonSize.y * box.scale}};
  return MakeButton(scene, box.box, name, rect,
                    scene.GetResources().sprites.Load(kButtonSheet, sprite), "",
                    OverlayScaled(24, box.scale));
}

void RegisterSprites(SpriteLibrary& sprites) {
  sprites.Register(kBoxSheet, 1);
  // Three pictures, matching sprite numbers 0 to 2.
  sprites.Register(kButtonSheet, 3);
}

}  // namespace pa::overlay
