#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <fstream>
#include <sstream>
#include <string>

namespace pa::test {

// Whether process pid holds a flock on file, as the kernel's lock table lists it.
inline bool HoldsFlock(pid_t pid, const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, owner, device;
    fields >> number >> kind >> mode >> access >> owner >> device;
    const auto inode = device.substr(device.rfind(':') + 1);
    if (kind == "FLOCK" && owner == std::to_string(pid) && inode == std::to_string(st.st_ino)) {
      return true;
    }
  }
  return false;
}

}  // namespace pa::test
