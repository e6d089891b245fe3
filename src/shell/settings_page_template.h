#pragma once

#include "platform/geometry.h"
#include "platform/sprite_library.h"

namespace pa {

class Button;
class Cs_SettingsPage;
class GameObject;
class Scene;

// The settings button of a screen ("BTN_Settings"), captioned in the current language.
// Build it before the page so the page covers it, then hand it to BuildSettingsPage.
Button* AddSettingsButton(Scene& scene, GameObject* parent, Rect rect, Sprite sprite,
                          int font_size);

// Builds the settings page under parent (a screen's root or a panel, at the centre of the
// design space): a modal shade over design_size with a box, a title, one line per setting
// entry (its name and its button) and "BTN_SettingsClose". It starts hidden;
// settings_button opens it.
Cs_SettingsPage* BuildSettingsPage(Scene& scene, GameObject* parent, Vec2 design_size,
                                   Button* settings_button);

}  // namespace pa
