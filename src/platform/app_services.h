#pragma once

#include <string>

namespace pa {

struct Camera;

// What the screens ask of the device and the application.
class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void SetResolution(int width, int height, bool full_screen) = 0;
  // Keeps the display on for the rest of the run.
  virtual void SetNeverSleep() = 0;
  virtual Camera& MainCamera() = 0;
  // The device's language as a tag: "zh-TW", "zh", "zh-CN", "en", "fr", ...
  virtual std::string SystemLanguage() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  // A short vibration where the device offers one; nothing elsewhere.
  virtual void Vibrate(int milliseconds) = 0;
  // Whether the player asked the system for less motion on screen.
  virtual bool PrefersReducedMotion() const = 0;
};

}  // namespace pa
