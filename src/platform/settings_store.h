#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace pa {

enum class SettingType { Int, String };
// The type each known key must hold; keys not listed may hold either.
using SettingTypes = std::map<std::string, SettingType, std::less<>>;

// The persistent key-value store: 32-bit integers and strings under text keys, kept as one
// JSON object in a file. A store without a file lives in memory only (tests, tools).
class SettingsStore {
 public:
  // How often the file was written, and how many fsyncs that took.
  struct WriteCounts {
    std::uint64_t save_requests = 0;
    std::uint64_t writes = 0;
    std::uint64_t fsyncs = 0;
  };

  SettingsStore() = default;
  explicit SettingsStore(std::filesystem::path file);
  // A save still waiting for the end of its frame is written: the game may end between
  // frames (its screens' last saves come as the scene goes).
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Reads the file. A missing file is an empty store. A file that is no settings file (not
  // a regular file, over 1 MB, not a JSON object, nested too deep) is moved aside as
  // "<name>.corrupt-<utc time>", logged at error level, and the store starts empty. A known
  // key holding the wrong type is dropped, after a copy of the file as found is kept under
  // the same kind of name. A file that exists but cannot be read is left alone: the store
  // starts empty and saves nothing over it (CanSave is false; LoadProblem says why).
  void Load(const SettingTypes& expected = {});

  // Asks for the values to reach the file. At once, unless saves are deferred: then the
  // next Flush writes, once for all the saves asked for since. Returns false (and logs)
  // when the file could not be written; the values stay in memory.
  bool Save();
  // The frame loop defers saves, so the saves of one frame become one write.
  void DeferSaves(bool defer) { defer_ = defer; }
  // Writes when a save was asked for and the values changed since the file was written.
  bool Flush();
  // Writes when the values differ from the file, asked for or not (closing the game).
  bool SaveChanges();

  bool CanSave() const { return can_save_; }
  const std::string& LoadProblem() const { return load_problem_; }
  const WriteCounts& Counts() const { return counts_; }

  bool HasKey(const std::string& key) const;
  // A missing key, or a value of the other type, reads as the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void Remove(const std::string& key);
  void Clear();
  // A value found wrong by its reader: logged with why, the file as found kept aside (as for
  // a key of the wrong type) and the key dropped. In memory only, it is just dropped.
  void SetAside(const std::string& key, const std::string& why);

  const nlohmann::json& Values() const { return values_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void Set(const std::string& key, nlohmann::json value);
  void KeepAside(const std::string& why);
  void DropWrongTypes(const SettingTypes& expected, const std::string& text);
  void RefuseSaves(const std::string& why);
  bool Write();

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
  bool defer_ = false;
  bool requested_ = false;
  bool unsaved_ = false;
  bool can_save_ = true;
  std::string load_problem_;
  WriteCounts counts_;
};

}  // namespace pa
