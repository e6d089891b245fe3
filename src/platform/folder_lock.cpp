/*
 * Holds the lock through an open descriptor in fd_, where -1 means none. Moves hand the descriptor
 * over, and closing it gives the lock up while the lock file stays in the folder.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/private_folder.h"

namespace pa {

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& folder, std::string& why) {
  // flock ties a lock to one opening of the file, so without this a repeated Take on the same
  // folder would be blocked by the object's own lock.
  Release();
  MakePrivateFolder(folder);
  const std::filesystem::path file = folder / kFileName;
  // O_CLOEXEC keeps a program started from the game from inheriting the descriptor and holding the
  // lock on.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  int taken = 0;
  do {
    taken = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Outcome::HeldByAnother;
    why = "cannot lock " + file.string() + ": " + std::strerror(error);
    return Outcome::Failed;
  }
  fd_ = fd;
  return Outcome::Taken;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace pa
