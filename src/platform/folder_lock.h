#pragma once

#include <filesystem>
#include <string>

namespace pa {

// An advisory lock on a data folder (flock on a lock file in it), so that one running game
// holds the folder at a time. The lock goes with the object, or with the process.
class FolderLock {
 public:
  enum class Outcome { Taken, HeldByAnother, Failed };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Makes the folder when it is missing and takes its lock without waiting. On Failed, why
  // says what went wrong.
  Outcome Take(const std::filesystem::path& folder, std::string& why);
  bool Held() const { return fd_ >= 0; }
  void Release();

  static constexpr const char* kFileName = "pocket-arcade.lock";

 private:
  int fd_ = -1;
};

}  // namespace pa
