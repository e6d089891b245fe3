#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace pa {

// The persistent key-value store: 32-bit integers and strings under text keys, kept as one
// JSON object in a file. A store without a file lives in memory only (tests, tools).
class SettingsStore {
 public:
  SettingsStore() = default;
  explicit SettingsStore(std::filesystem::path file);

  // Reads the file. A missing file is an empty store. A file that cannot be parsed is moved
  // aside as "<name>.corrupt-<utc time>", logged at error level, and the store starts empty.
  void Load();
  // Writes a temporary file beside the real one, flushes it to disk and renames it over the
  // old one, so a crash at any moment leaves either the old or the new content. Returns
  // false (and logs) when the file could not be written; the values stay in memory.
  bool Save();

  bool HasKey(const std::string& key) const;
  // A missing key, or a value of the other type, reads as the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void Clear();

  const nlohmann::json& Values() const { return values_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace pa
