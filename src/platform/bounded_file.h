#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace pa {

// What reading an outside file gave. Only a regular file is read, and never more than the
// bound, so a FIFO, a device or a huge file can neither block nor exhaust the game.
struct BoundedRead {
  enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
  Status status = Status::Missing;
  std::string text;    // the content, when read
  std::string reason;  // what went wrong, in words, otherwise
};

inline constexpr std::size_t kMaxOutsideFileBytes = 1 << 20;

// Opens without blocking (and, unless follow_links, without following a link) and checks
// the opened descriptor before reading at most max_bytes + 1 bytes.
BoundedRead ReadBoundedFile(const std::filesystem::path& file, bool follow_links,
                            std::size_t max_bytes = kMaxOutsideFileBytes);

}  // namespace pa
