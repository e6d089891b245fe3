/*
 * Carries out the game's requests to its platform, through SDL on a desktop and through the
 * browser's script calls under Emscripten. Both builds define the same helpers, OpenLink,
 * VibrateDevice and ReducedMotion, so the class methods need no build conditions of their own. A
 * resolution request changes only the stored camera.
 */
#include "sdl/sdl_app_services.h"

#include <SDL.h>

#include "platform/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace pa {
namespace {

#ifdef __EMSCRIPTEN__
// In a new tab that cannot reach back into the game's page; web links only, never script.
// clang-format off
EM_JS(int, OpenWebLinkInNewTab, (const char* url_text), {
  var url;
  try { url = new URL(UTF8ToString(url_text)); } catch (e) { return -1; }
  if (url.protocol !== 'https:' && url.protocol !== 'http:') return -1;
  window.open(url.href, '_blank', 'noopener,noreferrer');
  return 0;
});
EM_JS(void, VibrateInBrowser, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});
// A browser without matchMedia counts as having no preference, since the missing function makes
// the condition false.
EM_JS(int, BrowserPrefersReducedMotion, (), {
  return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
// clang-format on
int OpenLink(const std::string& url) { return OpenWebLinkInNewTab(url.c_str()); }
void VibrateDevice(int milliseconds) { VibrateInBrowser(milliseconds); }
bool ReducedMotion() { return BrowserPrefersReducedMotion() != 0; }
#else
// Gives 0 on success and -1 on failure, as the browser's version does, so OpenUrl has one test for
// both.
int OpenLink(const std::string& url) { return SDL_OpenURL(url.c_str()); }
void VibrateDevice(int) {}
bool ReducedMotion() { return false; }
#endif

}  // namespace

void SdlAppServices::SetResolution(int width, int height, bool /*full_screen*/) {
  camera_.design_width = width;
  camera_.design_height = height;
}

void SdlAppServices::SetNeverSleep() { SDL_DisableScreenSaver(); }

std::string SdlAppServices::SystemLanguage() const {
  return language_.empty() ? PreferredLanguageTag() : language_;
}

void SdlAppServices::OpenUrl(const std::string& url) {
  if (OpenLink(url) != 0) {
    Log::Error("window: cannot open the link " + url + ": " + SDL_GetError());
  }
}

void SdlAppServices::Vibrate(int milliseconds) { VibrateDevice(milliseconds); }

bool SdlAppServices::PrefersReducedMotion() const { return ReducedMotion(); }

std::string PreferredLanguageTag() {
  // The list ends with an entry whose language is null, so an empty list keeps "en". Language "pt"
  // with country "BR" gives "pt-BR"; without a country, just "pt".
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string tag = "en";
  if (locales != nullptr && locales[0].language != nullptr) {
    tag = locales[0].language;
    if (locales[0].country != nullptr) tag += std::string("-") + locales[0].country;
  }
  // Safe only now that tag holds its own copies of the strings.
  SDL_free(locales);
  return tag;
}

}  // namespace pa
