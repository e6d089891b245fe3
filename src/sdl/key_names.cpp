/*
 * Turns SDL key codes into short names by a linear search through a fixed table, in which several
 * codes may share a name.
 */
#include "sdl/key_names.h"

#include <array>
#include <utility>

namespace pa {

std::string_view KeyNameOf(SDL_Keycode code) {
  // The size is written out, and a 35th entry does not compile until it is raised.
  static constexpr std::array<std::pair<SDL_Keycode, std::string_view>, 34> kNames = {{
      {SDLK_SPACE, "space"},
      {SDLK_RETURN, "enter"},
      {SDLK_KP_ENTER, "enter"},
      {SDLK_ESCAPE, "escape"},
      {SDLK_AC_BACK, "escape"},
      {SDLK_1, "1"},
      {SDLK_2, "2"},
      {SDLK_3, "3"},
      {SDLK_4, "4"},
      {SDLK_5, "5"},
      {SDLK_6, "6"},
      {SDLK_7, "7"},
      {SDLK_8, "8"},
      {SDLK_KP_1, "1"},
      {SDLK_KP_2, "2"},
      {SDLK_KP_3, "3"},
      {SDLK_KP_4, "4"},
      {SDLK_KP_5, "5"},
      {SDLK_KP_6, "6"},
      {SDLK_KP_7, "7"},
      {SDLK_KP_8, "8"},
      {SDLK_PLUS, "plus"},
      {SDLK_EQUALS, "plus"},
      {SDLK_KP_PLUS, "plus"},
      {SDLK_MINUS, "minus"},
      {SDLK_KP_MINUS, "minus"},
      {SDLK_UP, "up"},
      {SDLK_DOWN, "down"},
      {SDLK_LEFT, "left"},
      {SDLK_RIGHT, "right"},
      {SDLK_b, "b"},
      {SDLK_t, "t"},
      {SDLK_m, "m"},
      {SDLK_h, "h"},
  }};
  for (const auto& [key, name] : kNames) {
    // The view points at a string literal, so it stays valid after the return.
    if (key == code) return name;
  }
  return {};
}

}  // namespace pa
