#include "web/save_folder.h"

#include <emscripten.h>

#include <utility>

namespace pa::web {
namespace {

std::function<void(SaveFolderState)>& ReadyCallback() {
  static std::function<void(SaveFolderState)> callback;
  return callback;
}

// The folder's state lives on the page as window.paSave (state, storing, stores run, error),
// where the page's tests read it.
// clang-format off
EM_JS(void, MountAndLoad, (const char* path_text), {
  var path = UTF8ToString(path_text);
  var save = window.paSave = { path: path, state: 'waiting', storing: false, again: false, stores: 0, error: null };
  function ready(state, error) {
    save.state = state;
    save.error = error || null;
    if (error) console.warn('save folder ' + path + ': ' + error);
    _pa_save_folder_ready({ loaded: 0, unavailable: 1, in_use: 2 }[state]);
  }
  function load() {
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      ready('unavailable', 'not mounted: ' + e);
      return;
    }
    FS.syncfs(true, function (err) {
      if (err) {
        ready('unavailable', 'not loaded: ' + err);
        return;
      }
      // The copies kept at once by the last stores, newer than or the same as IndexedDB's.
      var prefix = 'pocket-arcade ' + path + '/';
      try {
        for (var i = 0; i < localStorage.length; i++) {
          var key = localStorage.key(i);
          if (key.startsWith(prefix)) FS.writeFile(key.substring('pocket-arcade '.length), localStorage.getItem(key));
        }
      } catch (e) {
        console.warn('save folder ' + path + ': the copies kept at once were not read: ' + e);
      }
      ready('loaded');
    });
  }
  // The lock is held until the tab goes. A browser without the Locks API cannot tell its
  // tabs apart; there the folder is used as it is.
  if (!navigator.locks) { load(); return; }
  navigator.locks.request('pocket-arcade ' + path, { ifAvailable: true }, function (lock) {
    if (!lock) { ready('in_use'); return; }
    load();
    return new Promise(function () {});
  });
});

EM_JS(void, StoreInBackground, (const char* changed_text), {
  var save = window.paSave;
  if (!save || save.state !== 'loaded') return;
  var changed = UTF8ToString(changed_text);
  try {
    localStorage.setItem('pocket-arcade ' + changed, FS.readFile(changed, { encoding: 'utf8' }));
  } catch (e) {
    // No copy (the file gone, the storage full): then no stale one either.
    try { localStorage.removeItem('pocket-arcade ' + changed); } catch (ignored) {}
  }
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

void MountSaveFolder(const std::string& path, std::function<void(SaveFolderState)> ready) {
  ReadyCallback() = std::move(ready);
  MountAndLoad(path.c_str());
}

void StoreSaveFolder(const std::string& changed_file) { StoreInBackground(changed_file.c_str()); }

extern "C" EMSCRIPTEN_KEEPALIVE void pa_save_folder_ready(int state) {
  const auto ready = state == 0   ? SaveFolderState::Loaded
                     : state == 2 ? SaveFolderState::InUse
                                  : SaveFolderState::Unavailable;
  if (auto callback = std::exchange(ReadyCallback(), nullptr)) callback(ready);
}

}  // namespace pa::web
