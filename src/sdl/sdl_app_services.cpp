#include "sdl/sdl_app_services.h"

#include <SDL.h>

#include "platform/log.h"

namespace pa {

void SdlAppServices::SetResolution(int width, int height, bool /*full_screen*/) {
  camera_.design_width = width;
  camera_.design_height = height;
}

void SdlAppServices::SetNeverSleep() { SDL_DisableScreenSaver(); }

std::string SdlAppServices::SystemLanguage() const {
  return language_.empty() ? PreferredLanguageTag() : language_;
}

void SdlAppServices::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("window: cannot open the link " + url + ": " + SDL_GetError());
  }
}

std::string PreferredLanguageTag() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string tag = "en";
  if (locales != nullptr && locales[0].language != nullptr) {
    tag = locales[0].language;
    if (locales[0].country != nullptr) tag += std::string("-") + locales[0].country;
  }
  SDL_free(locales);
  return tag;
}

}  // namespace pa
