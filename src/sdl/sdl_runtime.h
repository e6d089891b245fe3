#pragma once

#include <string>

namespace pa {

// SDL with its text, picture and sound add-ons, set up for the lifetime of the object.
// Video is optional (a screenshot draws into memory without a display); sound is optional
// too, and a machine without a sound device plays silently.
class SdlRuntime {
 public:
  struct Want {
    bool video = true;
    bool sound = true;
  };

  SdlRuntime() = default;
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;

  // False, with the reason in error, when SDL, its video or the font library cannot start.
  bool Start(Want want, std::string& error);
  bool HasSound() const { return sound_; }

 private:
  // The sound device; false (the game plays silently) with the reason in the log.
  bool StartSound();

  bool sdl_ = false;
  bool ttf_ = false;
  bool image_ = false;
  bool sound_ = false;
};

}  // namespace pa
