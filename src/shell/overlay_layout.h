#pragma once

#include <string>

#include "platform/geometry.h"

namespace pa {

class Button;
class GameObject;
class Label;
class Scene;
class SpriteLibrary;

// The shared look of the message dialog and the round-over panel: a modal shade over the
// whole screen with a box in its middle, texts in rows and buttons in the bottom row.
namespace overlay {

inline constexpr const char* kBoxSheet = "Shell/Sprite/msg_box";         // 1
inline constexpr const char* kButtonSheet = "Shell/Sprite/msg_buttons";  // GO, OK, NO
inline constexpr int kGoSprite = 0;
inline constexpr int kOkSprite = 1;
inline constexpr int kNoSprite = 2;

struct Layout {
  GameObject* root;  // the modal shade; its parent's centre is the screen's centre
  GameObject* box;
  Vec2 box_size;
  float scale;  // design width / 480, for fonts and buttons
};

Layout MakeOverlay(Scene& scene, GameObject* parent, std::string name, Vec2 design_size);
// The same with a box of its own size.
Layout MakeOverlay(Scene& scene, GameObject* parent, std::string name, Vec2 design_size,
                   Vec2 box_size);
// A label across the box: its centre at y (a part of the box's height from the box's
// centre), height a part of the box's height; field names it for the dump when not empty.
Label* AddText(Scene& scene, const Layout& box, const std::string& field, float y, float height,
               int font_size, std::string text);
// A button in the bottom row, x a part of the box's width from its centre.
Button* AddButton(Scene& scene, const Layout& box, const std::string& name, float x, int sprite);
void RegisterSprites(SpriteLibrary& sprites);

}  // namespace overlay
}  // namespace pa
