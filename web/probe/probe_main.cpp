// The page's chain check until the game itself is linked: an SDL window on the page's
// canvas, a line of text through SDL2_ttf with the bundled font, and a start counter in a
// file of the IndexedDB-backed folder that must survive a reload. What it saw is published
// to the page's script as window.paProbe.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "web/save_folder.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 854;
constexpr const char* kFontPath = "/fonts/noto-sans-cjk-tc-bold.otf";
constexpr const char* kSaveFolder = "/save";
constexpr const char* kCounterPath = "/save/starts.txt";

struct Probe {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  TTF_Font* font = nullptr;
  int starts = 0;
};
Probe probe;

// A missing or unreadable counter counts as no start before.
int ReadStarts() {
  std::ifstream in(kCounterPath);
  int value = 0;
  if (!(in >> value) || value < 0) return 0;
  return value;
}

bool WriteStarts(int value) {
  std::ofstream out(kCounterPath, std::ios::trunc);
  out << value << '\n';
  return static_cast<bool>(out.flush());
}

// clang-format off
EM_JS(void, PublishState, (const char* key, const char* json), {
  window.paProbe = window.paProbe || {};
  window.paProbe[UTF8ToString(key)] = JSON.parse(UTF8ToString(json));
});

// clang-format on

void Publish(const char* key, const std::string& json) { PublishState(key, json.c_str()); }

void DrawLine(const std::string& text, int y, SDL_Color color) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(probe.font, text.c_str(), color);
  if (surface == nullptr) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(probe.renderer, surface);
  const SDL_Rect where{(kWidth - surface->w) / 2, y, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (texture == nullptr) return;
  SDL_RenderCopy(probe.renderer, texture, nullptr, &where);
  SDL_DestroyTexture(texture);
}

// The bundled face is a subset: these must have survived it.
int MissingGlyphs() {
  int missing = 0;
  for (const char32_t c : U"開始 Pocket Arcade 0123456789") {
    if (c != 0 && !TTF_GlyphIsProvided32(probe.font, c)) ++missing;
  }
  return missing;
}

void DrawFrame() {
  SDL_SetRenderDrawColor(probe.renderer, 16, 64, 32, 255);
  SDL_RenderClear(probe.renderer);
  SDL_SetRenderDrawColor(probe.renderer, 230, 190, 40, 255);
  const SDL_Rect band{0, kHeight / 3, kWidth, 8};
  SDL_RenderFillRect(probe.renderer, &band);
  if (probe.font != nullptr) {
    const SDL_Color white{255, 255, 255, 255};
    DrawLine("Pocket Arcade", kHeight / 3 + 40, white);
    DrawLine("開始 " + std::to_string(probe.starts), kHeight / 3 + 110, white);
  }
  SDL_RenderPresent(probe.renderer);
}

void Frame() { DrawFrame(); }

// Counts one more start (or, from the page's script, one more of anything) and stores it.
void Bump() {
  probe.starts = ReadStarts() + 1;
  const bool written = WriteStarts(probe.starts);
  pa::web::StoreSaveFolder();
  Publish("starts", std::to_string(probe.starts));
  Publish("saveWritten", written ? "true" : "false");
}

void SaveFolderReady(pa::web::SaveFolderState state) {
  const bool loaded = state == pa::web::SaveFolderState::Loaded;
  Publish("saveLoaded", loaded ? "true" : "false");
  Bump();
  emscripten_set_main_loop(Frame, 0, 0);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ProbeBump() { Bump(); }

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "probe: SDL did not start: %s\n", SDL_GetError());
    Publish("error", "\"SDL did not start\"");
    return 1;
  }
  probe.window = SDL_CreateWindow("Pocket Arcade", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  kWidth, kHeight, 0);
  probe.renderer = probe.window == nullptr ? nullptr : SDL_CreateRenderer(probe.window, -1, 0);
  if (probe.renderer == nullptr) {
    std::fprintf(stderr, "probe: no renderer: %s\n", SDL_GetError());
    Publish("error", "\"no renderer\"");
    return 1;
  }
  probe.font = TTF_OpenFont(kFontPath, 48);
  Publish("fontLoaded", probe.font != nullptr ? "true" : "false");
  if (probe.font != nullptr) Publish("missingGlyphs", std::to_string(MissingGlyphs()));
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(probe.renderer, &w, &h);
  Publish("canvas", "[" + std::to_string(w) + "," + std::to_string(h) + "]");
  pa::web::MountSaveFolder(kSaveFolder, SaveFolderReady);
  return 0;
}
