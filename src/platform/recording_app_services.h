#pragma once

#include <string>
#include <vector>

#include "platform/app_services.h"
#include "platform/camera.h"

namespace pa {

// The application services without a device: they keep what was asked, for the tests and
// the driver's dump.
class RecordingAppServices final : public AppServices {
 public:
  struct Record {
    int width = 480;
    int height = 854;
    bool full_screen = false;
    bool never_sleep = false;
    std::vector<std::string> opened_urls;
    bool quit = false;
    std::vector<int> vibrations;  // milliseconds each
  };

  explicit RecordingAppServices(std::string system_language = "en")
      : language_(std::move(system_language)) {}

  // Also gives the camera the new design resolution.
  void SetResolution(int width, int height, bool full_screen) override;
  void SetNeverSleep() override { record_.never_sleep = true; }
  Camera& MainCamera() override { return camera_; }
  std::string SystemLanguage() const override { return language_; }
  void OpenUrl(const std::string& url) override { record_.opened_urls.push_back(url); }
  void Quit() override { record_.quit = true; }
  void Vibrate(int milliseconds) override { record_.vibrations.push_back(milliseconds); }
  bool PrefersReducedMotion() const override { return reduced_motion_; }
  void SetReducedMotion(bool reduced) { reduced_motion_ = reduced; }

  const Record& Asked() const { return record_; }
  const Camera& CameraState() const { return camera_; }

 private:
  std::string language_;
  Camera camera_;
  Record record_;
  bool reduced_motion_ = false;
};

}  // namespace pa
