#pragma once

#include <string>

#include "platform/app_services.h"
#include "platform/camera.h"

namespace pa {

// The application services of the window: the camera the screens set up, the language
// from SDL's preferred locales (unless the command line names one), the screen saver kept
// off for never-sleep, links opened through SDL, and quit as a request the frame loop
// honours at the end of the frame.
class SdlAppServices final : public AppServices {
 public:
  // language: the --lang value; empty asks SDL.
  explicit SdlAppServices(std::string language) : language_(std::move(language)) {}

  // The screens ask for full screen as a phone would; on a desktop the window keeps the
  // size the player gave it and the camera takes the design resolution.
  void SetResolution(int width, int height, bool full_screen) override;
  void SetNeverSleep() override;
  Camera& MainCamera() override { return camera_; }
  std::string SystemLanguage() const override;
  void OpenUrl(const std::string& url) override;
  void Quit() override { quit_ = true; }
  // In the browser, where it offers them; a desktop has neither.
  void Vibrate(int milliseconds) override;
  bool PrefersReducedMotion() const override;

  bool QuitRequested() const { return quit_; }
  const Camera& CameraState() const { return camera_; }

 private:
  std::string language_;
  Camera camera_;
  bool quit_ = false;
};

// The first of SDL's preferred locales as a tag ("zh-TW", "en"); "en" when SDL knows none.
std::string PreferredLanguageTag();

}  // namespace pa
