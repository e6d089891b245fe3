// The game on the page: the window front end on the page's canvas, a frame of it per
// animation frame of the browser, the settings file in the IndexedDB-backed save folder
// (every save stored there), fonts shipped with the page, the language from the browser.
// Hiding or closing the tab is the app going to the background. The page's script reads the
// game through window.paGame: dump() is the state dump of the script driver, where(name)
// the place on the page of a button (by its handler) or of a named object of the screen.
// The page lays the canvas out over the whole browser window; its shape, whatever it is
// turned or resized to, is the window's shape, so the page shows what a desktop window of
// that shape shows.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/player_press.h"
#include "platform/bundled_font_source.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/text_layout.h"
#include "sdl/canvas_pixels.h"
#include "sdl/window_app.h"
#include "shell/gs_data.h"
#include "web/canvas_backing.h"
#include "web/page_context.h"
#include "web/save_folder.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr const char* kSettingsFile = "/save/settings.json";
constexpr const char* kFontFolder = "/fonts";
constexpr const char* kCanvas = "#canvas";
constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 854;
constexpr const char* kAdvertButton = "AdvertButton";

struct Page {
  std::unique_ptr<pa::WindowApp> app;
  std::uint64_t stored_writes = 0;  // the settings file's writes the stored folder holds
  std::string reply;                // the last answer to the page's script, alive until the next
};
Page page;

// clang-format off
EM_JS(void, PublishGame, (int loaded), {
  function ask(name, argument) {
    return JSON.parse(Module.ccall(name, 'string', ['string'], [argument || ""]));
  }
  window.paGame = {
    started: true,
    saveLoaded: !!loaded,
    dump: function () { return ask('pa_game_dump'); },
    missingGlyphs: function (text) { return ask('pa_game_missing_glyphs', text); },
    // Window pixels of the canvas to the page's own pixels.
    where: function (name) {
      var at = ask('pa_game_where', name);
      if (at.error) return at;
      var canvas = Module.canvas;
      var box = canvas.getBoundingClientRect();
      return { x: box.left + at.x * box.width / canvas.width,
               y: box.top + at.y * box.height / canvas.height };
    },
  };
  function shown() { Module._pa_game_shown(document.visibilityState === 'visible' ? 1 : 0); }
  document.addEventListener('visibilitychange', shown);
  window.addEventListener('pagehide', function () { Module._pa_game_shown(0); });
  window.addEventListener('pageshow', shown);
});

// The changed rects (x, y, w, h each) of the window's RGBA pixels onto the canvas, read in
// place from the module's memory.
EM_JS(void, PutPixels, (const void* pixels, int width, int height, const int* rects, int count), {
  var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                            width, height);
  var context = Module.canvas.getContext('2d');
  for (var i = 0; i < count; i++) {
    var r = (rects >> 2) + 4 * i;
    context.putImageData(image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
  }
});

EM_JS(void, PublishStop, (const char* reason), {
  var text = UTF8ToString(reason);
  window.paGame = { started: false, error: text };
  var status = document.getElementById('status');
  if (status) status.textContent = text;
  console.warn(text);
});
// clang-format on

// The settings file is written only by the game's store, which counts its writes: asked
// every frame, the count costs nothing where looking at the file would.
void StoreIfSaved() {
  if (!page.app) return;
  const std::uint64_t writes = page.app->Store().Counts().writes;
  if (writes == page.stored_writes) return;
  page.stored_writes = writes;
  pa::web::StoreSaveFolder(kSettingsFile);
}

// The window's pixels onto the canvas: only the parts that changed, where SDL converts and
// copies the whole window every frame. False for a window whose pixels lie otherwise.
bool ShowChanged(SDL_Surface& pixels, const std::vector<SDL_Rect>& changed) {
  static_assert(sizeof(SDL_Rect) == 4 * sizeof(int), "the rects go to the page as four ints each");
  if (!pa::HasCanvasLayout(pixels)) return false;
  if (pixels.format->Amask == 0) {
    for (const SDL_Rect& area : changed) pa::MakeOpaque(pixels, area);
  }
  PutPixels(pixels.pixels, pixels.w, pixels.h, &changed.front().x,
            static_cast<int>(changed.size()));
  return true;
}

std::optional<pa::web::BackingSize> WantedBacking() {
  return pa::web::BackingSizeFor(pa::web::LayoutOf(kCanvas));
}

// The canvas draws as many pixels as its size on the page calls for. Read every frame, so
// that a resize, a turn or a move to a screen of another density is followed in the next
// frame; the new size reaches the game as a new window size, drawn at once.
void FitCanvas() {
  const auto wanted = WantedBacking();
  if (!wanted) return;  // hidden or collapsed: the last size stands
  SDL_Window* window = page.app->Window();
  pa::web::BackingSize window_size;
  pa::web::BackingSize drawn;
  SDL_GetWindowSize(window, &window_size.width, &window_size.height);
  SDL_GetRendererOutputSize(page.app->Renderer(), &drawn.width, &drawn.height);
  if (window_size != *wanted || drawn != *wanted) {
    SDL_SetWindowSize(window, wanted->width, wanted->height);
  }
}

void Frame() {
  if (!page.app) return;
  FitCanvas();
  if (!page.app->Frame()) {
    page.app->Close();
    StoreIfSaved();
    emscripten_cancel_main_loop();
    return;
  }
  StoreIfSaved();
}

void Start(pa::web::SaveFolderState state) {
  if (state == pa::web::SaveFolderState::InUse) {
    PublishStop("Pocket Arcade is already open in another tab");
    return;
  }
  const bool loaded = state == pa::web::SaveFolderState::Loaded;
  pa::GameOptions options;
  options.open_start_screen = true;
  // Without the stored folder the game runs in memory, so nothing stored is overwritten.
  if (loaded) options.settings_file = kSettingsFile;
  options.language = pa::web::BrowserLanguage();
  options.seed = pa::web::SeedOf(pa::web::AddressParameter("seed"));
  const pa::web::BackingSize size =
      WantedBacking().value_or(pa::web::BackingSize{kDesignWidth, kDesignHeight});
  std::string error;
  page.app = pa::WindowApp::Open(options, {size.width, size.height},
                                 std::make_unique<pa::BundledFontSource>(kFontFolder), error);
  if (!page.app) {
    PublishStop(("Pocket Arcade cannot start here: " + error).c_str());
    return;
  }
  page.app->PresentWith(ShowChanged);
  PublishGame(loaded ? 1 : 0);
  emscripten_set_main_loop(Frame, 0, 0);
}

const char* Reply(const nlohmann::json& value) {
  page.reply = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return page.reply.c_str();
}

// Where a player taps a button bound to handler, else the named object, in design units.
std::optional<pa::Vec2> DesignPlaceOf(pa::Scene& scene, const std::string& name,
                                      std::string& problem) {
  pa::Button* button = nullptr;
  if (!pa::FindPressableButton(scene, name, button)) return button->Object().WorldPosition();
  const pa::GameObject* object = nullptr;
  if (auto missing = pa::FindShownObject(scene, name, object)) {
    problem = *missing;
    return std::nullopt;
  }
  return object->WorldPosition();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* pa_game_dump(const char*) {
  if (!page.app) return Reply({{"error", "the game has not started"}});
  pa::GameCore& core = page.app->Core();
  core.WriteSaves();
  nlohmann::ordered_json dump = core.Sections().Build(core.GetScene());
  dump["advert_on_screen"] = page.app->Adverts().ShowsAdvert();
  dump["language_mode"] = pa::GsData::Get().LanguageMode;
  return Reply(dump);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* pa_game_where(const char* name) {
  if (!page.app) return Reply({{"error", "the game has not started"}});
  const std::string wanted = name != nullptr ? name : "";
  pa::AdvertOverlay& overlay = page.app->Adverts();
  if (wanted == kAdvertButton) {
    if (!overlay.ShowsAdvert()) return Reply({{"error", "no advert is on screen"}});
    const pa::Vec2 at = overlay.ButtonRect(page.app->Mapping()).center;
    return Reply({{"x", at.x}, {"y", at.y}});
  }
  if (overlay.ShowsAdvert()) return Reply({{"error", "an advert covers the game"}});
  std::string problem;
  const auto design = DesignPlaceOf(page.app->GetScene(), wanted, problem);
  if (!design) return Reply({{"error", problem}});
  const pa::Vec2 at = page.app->Mapping().ToWindow(*design);
  return Reply({{"x", at.x}, {"y", at.y}});
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* pa_game_missing_glyphs(const char* text) {
  if (!page.app) return Reply({{"error", "the game has not started"}});
  nlohmann::json missing = nlohmann::json::array();
  for (const std::u32string& line : pa::DecodeTextLines(text != nullptr ? text : "")) {
    for (const char32_t cp : line) {
      if (!pa::IsLayoutBlank(cp) && !page.app->Fonts().HasGlyph(cp)) {
        missing.push_back(static_cast<std::uint32_t>(cp));
      }
    }
  }
  return Reply(missing);
}

// The tab was hidden or closed (0), or is shown again (1). A hidden tab gets no more
// animation frames, so this runs at once rather than in the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void pa_game_shown(int shown) {
  if (!page.app) return;
  page.app->ChangeAppState(shown != 0);
  StoreIfSaved();
}

int main() {
  pa::web::MountSaveFolder(kSaveFolder, Start);
  return 0;
}
