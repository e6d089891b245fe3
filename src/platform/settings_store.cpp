/*
 * Loads a JSON object into memory, serves typed reads and changes from there, and writes it back
 * through a temporary file and a rename. Load resets the state, removes leftover temporaries, then
 * reads, parses and checks types. A rejected file is moved aside; when that fails, RefuseSaves
 * blocks writing until the next Load. Setters touch only memory and mark it unsaved, while Save,
 * Flush and SaveChanges decide when Write runs.
 */
#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/bounded_file.h"
#include "platform/json_check.h"
#include "platform/log.h"
#include "platform/private_folder.h"

namespace pa {
namespace {

// "<file>.corrupt-<utc seconds>", with "-2", "-3", ... when that name is taken already, so
// an earlier kept file is never overwritten.
std::filesystem::path AsideName(const std::filesystem::path& file, int n) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::filesystem::path aside = file;
  aside +=
      ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  if (n > 1) {
    aside += "-";
    aside += std::to_string(n);
  }
  return aside;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::filesystem::path aside = AsideName(file, n);
    // symlink_status does not follow links, so a dangling link also counts as a taken name; the
    // rename in KeepAside would replace it.
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) return aside;
  }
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
    // write may take fewer bytes than asked: if it takes 4 of 10, the next round starts 4 bytes on
    // with 6 left.
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename lasts through a power cut only once the folder's own entry is on disk, which syncing
// the file does not ensure.
bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  ::fsync(fd);
  ::close(fd);
  return true;
}

// Writes text to a new file of that name, never replacing anything; the name is taken
// afresh when another file holds it.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file,
                                               const std::string& text) {
  // O_EXCL makes the check for a free name and the creation one step. Only a taken name moves on
  // to the next number; after 999 names, or on another error, there is no copy.
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path aside = AsideName(file, n);
    const int fd =
        ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return std::nullopt;
    // The copy counts as kept only when it is complete and synced, because DropWrongTypes erases
    // keys on the strength of it.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  // A bare file name has an empty parent, which cannot be opened or listed, so the working
  // directory stands in.
  return file.parent_path().empty() ? "." : file.parent_path();
}

// The temporary files of saves that were cut off before their rename (a crash, a kill):
// "<name>.tmp-" and the six characters mkostemp chose. Only the game holding the folder's
// lock saves there, so at load none of them belongs to a save still running.
void RemoveCutOffSaves(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), ec)) {
    const std::string name = entry.path().filename().string();
    // For "a.json" the prefix "a.json.tmp-" has 11 characters, so only names of exactly 17 that
    // start with it go on.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    // is_regular_file follows links, so links have to be ruled out separately.
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    if (::unlink(entry.path().c_str()) == 0) {
      Log::Info("settings: removed " + entry.path().string() + ", left by a save cut off");
    }
  }
}

bool IsInt32(const nlohmann::json& value) {
  if (!value.is_number_integer()) return false;
  // The parser stores non-negative integers as unsigned. They are checked first because
  // 18446744073709551615 read as int64_t would turn into -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

bool HasType(const nlohmann::json& value, SettingType type) {
  return type == SettingType::Int ? IsInt32(value) : value.is_string();
}

const char* TypeWords(SettingType type) {
  return type == SettingType::Int ? "a whole number from -2147483648 to 2147483647" : "a text";
}

}  // namespace

// Only keeps the path; the store stays empty until Load is called.
SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

SettingsStore::~SettingsStore() { Flush(); }

void SettingsStore::Load(const SettingTypes& expected) {
  // Reset before anything can return, so each early exit below leaves an empty store. The write
  // counts and the deferral setting carry over.
  values_ = nlohmann::json::object();
  unsaved_ = false;
  requested_ = false;
  can_save_ = true;
  load_problem_.clear();
  if (file_.empty()) return;
  RemoveCutOffSaves(file_);

  using Status = BoundedRead::Status;
  BoundedRead read = ReadBoundedFile(file_, /*follow_links=*/false);
  switch (read.status) {
    case Status::Missing:
      return;
    case Status::Unreadable:
      return RefuseSaves(file_.string() + " cannot be read (" + read.reason + ")");
    case Status::NotRegular:
    case Status::TooLarge:
      return KeepAside(read.reason);
    case Status::Read:
      break;
  }
  nlohmann::json parsed;
  if (auto fault = ParseOutsideJson(read.text, parsed)) return KeepAside(*fault);
  if (!parsed.is_object()) return KeepAside("it is not a JSON object");
  values_ = std::move(parsed);
  // The raw text goes along so that a copy kept aside holds the file as found, not a new dump of
  // the parsed values.
  DropWrongTypes(expected, read.text);
}

// Load calls this before it fills values_, so the store is still empty. Once the rename succeeds
// the file's name is free, and the next save creates a new file there.
void SettingsStore::KeepAside(const std::string& why) {
  const std::filesystem::path aside = FreeAsideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    return RefuseSaves(file_.string() + " is not a settings file (" + why +
                       ") and could not be moved aside (" + ec.message() + ")");
  }
  Log::Error("settings: " + file_.string() + " is not a readable settings file (" + why +
             "); kept as " + aside.string() + "; starting from an empty store");
}

// Works in three steps: collect the wrong keys, keep one copy for all of them, then erase. Without
// a copy no single key is dropped; RefuseSaves empties the store instead and the file stays
// untouched.
void SettingsStore::DropWrongTypes(const SettingTypes& expected, const std::string& text) {
  std::string wrong;
  std::vector<std::string> dropped;
  for (const auto& [key, type] : expected) {
    const auto it = values_.find(key);
    if (it == values_.end() || HasType(*it, type)) continue;
    if (!wrong.empty()) wrong += "; ";
    wrong += key + " holds " + QuoteJson(*it) + ", not " + TypeWords(type);
    dropped.push_back(key);
  }
  if (dropped.empty()) return;
  const auto aside = CopyAside(file_, text);
  if (!aside) {
    return RefuseSaves(file_.string() + ": " + wrong + ", and no copy of the file could be kept");
  }
  for (const std::string& key : dropped) values_.erase(key);
  Log::Error("settings: " + file_.string() + ": " + wrong + "; the file as found is kept as " +
             aside->string() + " and those keys start afresh");
}

// Copies what is on disk now, not values_, which may hold newer changes. Unlike in DropWrongTypes,
// the key goes even when no copy could be kept.
void SettingsStore::SetAside(const std::string& key, const std::string& why) {
  std::string kept = "it is dropped";
  if (!file_.empty()) {
    const BoundedRead read = ReadBoundedFile(file_, /*follow_links=*/false);
    const auto aside =
        read.status == BoundedRead::Status::Read ? CopyAside(file_, read.text) : std::nullopt;
    kept = aside ? "the file as found is kept as " + aside->string() + " and the key starts afresh"
                 : "no copy of the file could be kept; the key starts afresh";
  }
  values_.erase(key);
  unsaved_ = true;
  Log::Error("settings: " + key + ": " + why + "; " + kept);
}

// Setters and getters keep working in memory afterwards; only Write is blocked.
void SettingsStore::RefuseSaves(const std::string& why) {
  values_ = nlohmann::json::object();
  can_save_ = false;
  load_problem_ = "settings: " + why +
                  "; it is left as it is, and nothing is saved over it while the game runs";
  Log::Error(load_problem_);
}

bool SettingsStore::Save() {
  ++counts_.save_requests;
  // An immediate save writes even when nothing changed; only the deferred path checks unsaved_, in
  // Flush.
  if (!defer_) return Write();
  requested_ = true;
  return can_save_;
}

bool SettingsStore::Flush() {
  if (!requested_) return true;
  // Cleared before writing: after a failed write unsaved_ stays true, but another Save or
  // SaveChanges has to ask for the next try.
  requested_ = false;
  return unsaved_ ? Write() : can_save_;
}

bool SettingsStore::SaveChanges() {
  requested_ = false;
  return unsaved_ ? Write() : can_save_;
}

bool SettingsStore::Write() {
  if (file_.empty()) {
    unsaved_ = false;
    return true;
  }
  // Checked before the disk is touched, so a file that Load refused stays as it was.
  if (!can_save_) return false;
  const std::filesystem::path folder = FolderOf(file_);
  MakePrivateFolder(folder);

  // A fresh name each time, made exclusively: nothing planted beside the file is followed.
  std::string temp = file_.string() + ".tmp-XXXXXX";
  // The temporary lies in the same folder because rename cannot cross file systems. mkostemp puts
  // its chosen characters over the X's, so temp then holds the real name for the rename and the
  // unlink.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    Log::Error("settings: cannot write beside " + file_.string() + ": " + std::strerror(errno));
    return false;
  }
  // JSON text is UTF-8: other bytes in a key or string are written as U+FFFD instead of
  // making the dump throw and the save fail.
  const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // Synced before the rename; otherwise a crash could leave the file's name on incomplete
  // contents.
  const bool written = WriteAll(fd, text + "\n") && ::fsync(fd) == 0;
  // close may change errno, so the write's error is kept for the message below.
  const int saved_errno = errno;
  ::close(fd);
  ++counts_.fsyncs;
  // The rename runs only after a complete write and swaps the file in one step, so a reader finds
  // either the old contents or the new.
  if (!written || ::rename(temp.c_str(), file_.c_str()) != 0) {
    Log::Error("settings: cannot save " + file_.string() + ": " +
               std::strerror(written ? errno : saved_errno));
    ::unlink(temp.c_str());
    return false;
  }
  // With the folder synced, one successful write counts two fsyncs.
  if (SyncFolder(folder)) ++counts_.fsyncs;
  ++counts_.writes;
  unsaved_ = false;
  return true;
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  // Uses the same range test as Load, so a stored 3000000000 reads as the fallback instead of
  // being cut to 32 bits.
  if (it == values_.end() || !IsInt32(*it)) return fallback;
  return it->get<int>();
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void SettingsStore::Set(const std::string& key, nlohmann::json value) {
  // A new key starts as null here, which differs from any int or text, so it is marked unsaved.
  // Setting an equal value returns early and causes no deferred write.
  auto& slot = values_[key];
  if (slot == value) return;
  slot = std::move(value);
  unsaved_ = true;
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SettingsStore::Remove(const std::string& key) {
  // Removing a key that is not there is no change, so it triggers no write at the next Flush.
  if (values_.erase(key) > 0) unsaved_ = true;
}

void SettingsStore::Clear() {
  if (!values_.empty()) unsaved_ = true;
  values_ = nlohmann::json::object();
}

}  // namespace pa
