// The whole game without a window in a page: the app core over the script driver, its
// settings file in the IndexedDB-backed save folder. The page's script runs driver commands
// through window.paDriver.run(line) and gets { status, out, err } back; frames pass only
// through those commands, so a run is the same every time for a seed (?seed=N in the
// page's address). It proves the game and its saves in the browser until the drawn page
// takes over, and stays the way browser tests reach the game's state.
#include <emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "web/file_change_watch.h"
#include "web/page_context.h"
#include "web/save_folder.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr const char* kSettingsFile = "/save/settings.json";

struct Driver {
  std::unique_ptr<pa::HeadlessApp> app;
  std::unique_ptr<pa::web::FileChangeWatch> settings;
  std::string reply;  // the last reply, alive until the next command
};
Driver driver;

// clang-format off
EM_JS(void, PublishDriver, (int loaded), {
  window.paDriver = {
    saveLoaded: !!loaded,
    started: true,
    run: function (line) {
      return JSON.parse(Module.ccall('pa_driver_run', 'string', ['string'], [line]));
    },
  };
});

// Another tab plays on the same stored credits: this one does not start.
EM_JS(void, PublishInUse, (), {
  window.paDriver = { started: false, error: "Pocket Arcade is already open in another tab" };
  console.warn(window.paDriver.error);
});
// clang-format on

void Start(pa::web::SaveFolderState state) {
  if (state == pa::web::SaveFolderState::InUse) {
    PublishInUse();
    return;
  }
  const bool loaded = state == pa::web::SaveFolderState::Loaded;
  pa::GameOptions options;
  // Without the stored folder the game still runs, in memory, so nothing stored is
  // overwritten by a fresh start.
  if (loaded) options.settings_file = kSettingsFile;
  options.language = pa::web::BrowserLanguage();
  options.seed = pa::web::SeedOf(pa::web::AddressParameter("seed"));
  options.open_start_screen = true;
  driver.app = std::make_unique<pa::HeadlessApp>(options);
  driver.settings = std::make_unique<pa::web::FileChangeWatch>(kSettingsFile);
  PublishDriver(loaded ? 1 : 0);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* pa_driver_run(const char* line) {
  std::istringstream in(line != nullptr ? line : "");
  std::ostringstream out;
  std::ostringstream err;
  const int status = driver.app ? pa::RunScriptLines(*driver.app, in, out, err) : 1;
  if (!driver.app) err << "the game has not started yet\n";
  if (driver.settings && driver.settings->Changed()) pa::web::StoreSaveFolder(kSettingsFile);
  driver.reply = nlohmann::json{{"status", status}, {"out", out.str()}, {"err", err.str()}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  return driver.reply.c_str();
}

int main() {
  pa::web::MountSaveFolder(kSaveFolder, Start);
  return 0;
}
