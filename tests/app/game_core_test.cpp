#include "app/game_core.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/recording_app_services.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// Every front end gets the same saving: the saves asked for during a frame reach the file
// once, at the frame's end; those asked for between frames when the front end writes them.
TEST(GameCoreSaves, AFramesSavesAreWrittenOnceAtItsEnd) {
  const fs::path folder = fs::temp_directory_path() / ("pa-core-saves-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  ManualClock clock;
  RecordingAppServices app("en");
  {
    GameOptions options;
    options.settings_file = folder / "settings.json";
    GameCore core(options, clock, app);
    SettingsStore& store = core.Store();
    const auto writes = store.Counts().writes;

    store.SetInt("probe", 1);
    store.Save();
    store.SetInt("probe", 2);
    store.Save();
    EXPECT_EQ(store.Counts().writes, writes);  // nothing yet: the frame has not ended
    core.RunFrame();
    EXPECT_EQ(store.Counts().writes, writes + 1);
    SettingsStore written(options.settings_file);
    written.Load();
    EXPECT_EQ(written.GetInt("probe"), 2);

    store.SetInt("probe", 3);
    store.Save();
    EXPECT_TRUE(core.WriteSaves());
    EXPECT_EQ(store.Counts().writes, writes + 2);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace pa
