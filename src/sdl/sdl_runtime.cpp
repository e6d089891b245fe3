#include "sdl/sdl_runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__  // a page has no installed fonts to find
#include <fontconfig/fontconfig.h>
#endif

#include <string>
#include <vector>

#include "platform/log.h"
#include "sdl/audio_drivers.h"
#include "sdl/sound_synth.h"

namespace pa {
namespace {

constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 32;

}  // namespace

bool SdlRuntime::Start(Want want, std::string& error) {
  // The display may sleep until the game asks for never-sleep (SDL would keep it on anyway).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SIGINT and SIGTERM are the game's own (platform/stop_signals.h), not a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A phone-sized 2D screen: the software renderer straight into the window's own
  // framebuffer costs a fraction of a core and behaves the same on every machine, while
  // OpenGL without a graphics card (a virtual machine, Xvfb) costs several times more.
  // The environment variables of the same names still choose otherwise.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (want.video ? SDL_INIT_VIDEO : 0u);
  if (SDL_Init(flags) != 0) {
    error = SDL_GetError();
    return false;
  }
  sdl_ = true;
  if (TTF_Init() != 0) {
    error = std::string("the font library did not start: ") + TTF_GetError();
    return false;
  }
  ttf_ = true;
  image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!image_) Log::Error(std::string("sdl: PNG support did not start: ") + IMG_GetError());
  if (want.sound) sound_ = StartSound();
  return true;
}

bool SdlRuntime::StartSound() {
  // SDL_AUDIODRIVER, when set, chooses; else the drivers that can work here, in SDL's order.
  if (SDL_getenv("SDL_AUDIODRIVER") == nullptr) {
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
      available.emplace_back(SDL_GetAudioDriver(i));
    const std::string drivers = AudioDriversToTry(available, HasAlsaCard());
    if (drivers.empty()) {
      Log::Info("sdl: no audio driver can work here (no sound card, no sound server)");
      return false;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      // No format changes allowed: the synthesised sounds are in exactly this format.
      Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, kChannels, kChunkSize, nullptr, 0) == 0) {
    Mix_AllocateChannels(kMixChannels);
    return true;
  }
  Log::Info(std::string("sdl: no sound device: ") + SDL_GetError());
  return false;
}

SdlRuntime::~SdlRuntime() {
  if (sound_) Mix_CloseAudio();
  if (image_) IMG_Quit();
  if (ttf_) {
    TTF_Quit();
#ifndef __EMSCRIPTEN__
    FcFini();  // the font finder's configuration and caches
#endif
  }
  if (sdl_) SDL_Quit();
}

}  // namespace pa
