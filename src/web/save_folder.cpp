#include "web/save_folder.h"

#include <emscripten.h>

#include <utility>

namespace pa::web {
namespace {

std::function<void(bool)>& LoadedCallback() {
  static std::function<void(bool)> callback;
  return callback;
}

// The folder's state lives on the page as window.paSave (loaded, storing, stores run, error),
// where the page's tests read it.
// clang-format off
EM_JS(void, MountAndLoad, (const char* path_text), {
  var path = UTF8ToString(path_text);
  var save = window.paSave = { path: path, loaded: false, storing: false, again: false, stores: 0, error: null };
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    save.error = 'mount: ' + e;
    console.warn('save folder ' + path + ' not mounted: ' + e);
    _pa_save_folder_loaded(0);
    return;
  }
  FS.syncfs(true, function (err) {
    if (err) {
      save.error = 'load: ' + err;
      console.warn('save folder ' + path + ' not loaded: ' + err);
    }
    save.loaded = !err;
    _pa_save_folder_loaded(err ? 0 : 1);
  });
});

EM_JS(void, StoreInBackground, (), {
  var save = window.paSave;
  if (!save || !save.loaded) return;
  if (save.storing) { save.again = true; return; }
  save.storing = true;
  FS.syncfs(false, function done(err) {
    save.stores++;
    if (err) {
      save.error = 'store: ' + err;
      console.warn('save folder ' + save.path + ' not stored: ' + err);
    }
    if (save.again) {
      save.again = false;
      FS.syncfs(false, done);
      return;
    }
    save.storing = false;
  });
});
// clang-format on

}  // namespace

void MountSaveFolder(const std::string& path, std::function<void(bool loaded)> loaded) {
  LoadedCallback() = std::move(loaded);
  MountAndLoad(path.c_str());
}

void StoreSaveFolder() { StoreInBackground(); }

extern "C" EMSCRIPTEN_KEEPALIVE void pa_save_folder_loaded(int loaded) {
  if (auto callback = std::exchange(LoadedCallback(), nullptr)) callback(loaded != 0);
}

}  // namespace pa::web
