/*
 * Checks the services the game asks of its platform: the system language, the screen saver,
 * quitting and the design resolution. The language test steers the answer through the process
 * environment, and the other reads SDL's own state and the camera.
 */
#include "sdl/sdl_app_services.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sdl_test_support.h"

namespace pa {
namespace {

using SdlAppServicesTest = test::SdlTest;

TEST_F(SdlAppServicesTest, SystemLanguageComesFromThePreferredLocaleUnlessGiven) {
  struct Case {
    const char* lang;
    const char* tag;
  };
  // These can name a language too, so they are cleared to let LANG decide.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
  const char* old = std::getenv("LANG");
  // Copied, because a later setenv may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  for (const Case c : {Case{"zh_TW.UTF-8", "zh-TW"}, Case{"zh_CN.UTF-8", "zh-CN"},
                       Case{"fr_FR.UTF-8", "fr-FR"}, Case{"en_US.UTF-8", "en-US"}}) {
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(SdlAppServices("").SystemLanguage(), c.tag) << c.lang;
    EXPECT_EQ(SdlAppServices("en").SystemLanguage(), "en") << "--lang wins";
  }
  setenv("LANG", saved.c_str(), 1);
}

TEST_F(SdlAppServicesTest, NeverSleepSwitchesTheScreenSaverOffAndQuitIsRequested) {
  SdlAppServices services("en");
  EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the display may sleep until the game asks";
  services.SetNeverSleep();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  EXPECT_FALSE(services.QuitRequested());
  services.Quit();
  EXPECT_TRUE(services.QuitRequested());
  services.SetResolution(640, 960, true);
  // The resolution asked for becomes the camera's design size.
  EXPECT_EQ(services.CameraState().design_width, 640);
  EXPECT_EQ(services.CameraState().design_height, 960);
}

}  // namespace
}  // namespace pa
