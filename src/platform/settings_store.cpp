#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/log.h"

namespace pa {
namespace {

// "<file>.corrupt-<utc seconds>", with "-2", "-3", ... when that name is taken already, so
// an earlier kept file is never overwritten.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::filesystem::path base = file;
  base +=
      ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  std::filesystem::path aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = base;
    aside += "-";
    aside += std::to_string(n);
  }
  return aside;
}

bool WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsInt32(const nlohmann::json& value) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

void SettingsStore::Load() {
  values_ = nlohmann::json::object();
  if (file_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;

  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (in.bad() || parsed.is_discarded() || !parsed.is_object()) {
    const std::filesystem::path aside = AsideName(file_);
    std::filesystem::rename(file_, aside, ec);
    Log::Error("settings: " + file_.string() + " is not a readable settings file; kept as " +
               aside.string() + (ec ? " (could not rename: " + ec.message() + ")" : "") +
               "; starting from an empty store");
    return;
  }
  values_ = std::move(parsed);
}

bool SettingsStore::Save() {
  if (file_.empty()) return true;
  const std::filesystem::path folder = file_.parent_path().empty() ? "." : file_.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  std::filesystem::path temp = file_;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("settings: cannot write " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, values_.dump(2) + "\n") && ::fsync(fd) == 0;
  const int saved_errno = errno;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), file_.c_str()) != 0) {
    Log::Error("settings: cannot save " + file_.string() + ": " +
               std::strerror(written ? errno : saved_errno));
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !IsInt32(*it)) return fallback;
  return it->get<int>();
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void SettingsStore::SetInt(const std::string& key, int value) { values_[key] = value; }

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
}

void SettingsStore::Clear() { values_ = nlohmann::json::object(); }

}  // namespace pa
