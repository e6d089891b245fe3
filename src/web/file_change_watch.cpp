/*
 * Compares a fresh stat of the path with the remembered one, and never reads the file's contents.
 */
#include "web/file_change_watch.h"

#include <sys/stat.h>

#include <utility>

namespace pa::web {

FileChangeWatch::FileChangeWatch(std::string path) : path_(std::move(path)), seen_(Look()) {}

FileChangeWatch::Seen FileChangeWatch::Look() const {
  struct stat info {};
  // Any failure of stat counts as an absent file.
  if (stat(path_.c_str(), &info) != 0) return {};
  return {true, info.st_ino, info.st_size,
          static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

bool FileChangeWatch::Changed() {
  const Seen now = Look();
  if (now == seen_) return false;
  // Remembering the new state makes each detected change count once.
  seen_ = now;
  return true;
}

}  // namespace pa::web
