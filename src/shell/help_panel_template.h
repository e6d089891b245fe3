#pragma once

#include <functional>

#include "platform/geometry.h"
#include "platform/sprite_library.h"
#include "shell/help_page.h"

namespace pa {

class Cs_HelpPanel;
class GameObject;
class Scene;

class Button;

// The help button of a screen, captioned in the current language. Build it before the panel
// so the panel covers it, then hand it to BuildHelpPanel.
Button* AddHelpButton(Scene& scene, GameObject* parent, Rect rect, Sprite sprite, int font_size);

// Builds a screen's help panel under parent (the screen's root, at the centre of the design
// space): a modal shade over design_size with a box, a title, rows of cells and the buttons
// "MyBTN_HelpPrev", "MyBTN_HelpNext", "MyBTN_HelpClose" and "BTN_Settings", which opens the
// settings page over it (built here too). It starts hidden; help_button, bound as
// "MyBTN_Help", opens it with the pages make_pages gives. parent gets a ScreenLanguage, so
// the whole screen follows a language chosen on the page.
Cs_HelpPanel* BuildHelpPanel(Scene& scene, GameObject* parent, Vec2 design_size,
                             std::function<HelpPages()> make_pages, Button* help_button);

}  // namespace pa
