#pragma once

#include <sys/types.h>

#include <string>

namespace pa::web {

// Tells when a file was replaced or rewritten since the last look: its inode (an atomic
// save renames a new file over the old one), size or modification time changed, or it
// appeared or went. Cheap enough to ask once a frame.
class FileChangeWatch {
 public:
  explicit FileChangeWatch(std::string path);

  // True when the file differs from the last call (or, the first time, from construction).
  bool Changed();

 private:
  struct Seen {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  Seen Look() const;

  std::string path_;
  Seen seen_;
};

}  // namespace pa::web
