#pragma once

#include <SDL.h>

#include <string_view>

namespace pa {

// The game's name for a key of the keyboard ("space", "1", "plus", "left", ...), empty for
// a key the game does not use. The keypad's keys count as the main ones.
std::string_view KeyNameOf(SDL_Keycode code);

}  // namespace pa
