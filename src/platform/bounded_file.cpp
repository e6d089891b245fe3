/*
 * Reads a regular file into memory up to a size limit and reports failures as a status with a
 * reason. The file is opened first and checked through its descriptor, so the checks and the
 * reading concern the same file even if the path changes meanwhile.
 */
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pa {
namespace {

using Status = BoundedRead::Status;

BoundedRead Failed(Status status, std::string reason) { return {status, {}, std::move(reason)}; }

// Reads until the end or until more than max_bytes have come.
bool ReadUpTo(int fd, std::size_t max_bytes, std::string& text) {
  char buffer[64 * 1024];
  // Goes on at exactly max_bytes, since only one more read can tell a file that just fits from a
  // larger one.
  while (text.size() <= max_bytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

BoundedRead ReadBoundedFile(const std::filesystem::path& file, bool follow_links,
                            std::size_t max_bytes) {
  // O_NONBLOCK keeps the open from waiting for a writer on a named pipe, which is then refused as
  // not regular.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW);
  const int fd = ::open(file.c_str(), flags);
  if (fd < 0) {
    if (errno == ENOENT) return Failed(Status::Missing, std::strerror(errno));
    if (errno == ELOOP) return Failed(Status::NotRegular, "it is a link");
    return Failed(Status::Unreadable, std::strerror(errno));
  }
  struct stat info {};
  BoundedRead read;
  if (::fstat(fd, &info) != 0) {
    read = Failed(Status::Unreadable, std::strerror(errno));
  } else if (S_ISDIR(info.st_mode)) {
    read = Failed(Status::NotRegular, "it is a folder");
  } else if (!S_ISREG(info.st_mode)) {
    read = Failed(Status::NotRegular, "it is not a regular file");
  } else if (!ReadUpTo(fd, max_bytes, read.text)) {
    read = Failed(Status::Unreadable, std::strerror(errno));
  } else if (read.text.size() > max_bytes) {
    // Replaces the whole result, so the part already read is dropped.
    read = Failed(Status::TooLarge, "it is larger than " + std::to_string(max_bytes) + " bytes");
  } else {
    read.status = Status::Read;
  }
  ::close(fd);
  return read;
}

}  // namespace pa
