#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pa {

// A sound by resource path ("Audio/Put08"). The window front end plays the sound it keeps
// under that path; headless a clip is its name and length.
struct AudioClip {
  std::string path;   // empty: no clip
  float seconds = 0;  // length; 0 when not known (it then plays until stopped)

  bool IsNone() const { return path.empty(); }
};

// The clips the game may load. Game folders declare their clips at start; the window front
// end makes a sound for every declared clip.
class AudioClipLibrary {
 public:
  void Register(std::string path, float seconds = 0);
  // A missing clip logs an error and gives no clip (playing it does nothing).
  AudioClip Load(std::string_view path) const;

  const std::map<std::string, float, std::less<>>& Clips() const { return clips_; }

 private:
  std::map<std::string, float, std::less<>> clips_;
};

}  // namespace pa
