#pragma once

#include "platform/audio_clip_library.h"
#include "platform/sprite_library.h"
#include "platform/template_registry.h"

namespace pa {

// Everything the game loads by resource path. Each game folder fills it at start through
// its registration function; the window front end adds the real pictures and sounds.
struct Resources {
  TemplateRegistry templates;
  SpriteLibrary sprites;
  AudioClipLibrary clips;
};

}  // namespace pa
