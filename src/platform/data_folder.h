#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace pa {

// Where the game keeps its data (settings.json) when no folder is given.
class DataFolder {
 public:
  virtual ~DataFolder() = default;
  virtual std::filesystem::path Path() const = 0;
};

// The desktop's: $XDG_DATA_HOME/pocket-arcade, else ~/.local/share/pocket-arcade, else
// pocket-arcade in the current folder when no home is known. A relative $XDG_DATA_HOME is
// ignored, as the base-directory rules say, so the folder never depends on where the game
// was started from.
class XdgDataFolder final : public DataFolder {
 public:
  // Reads an environment variable; null when it is not set.
  using Environment = std::function<const char*(const char* name)>;

  explicit XdgDataFolder(Environment environment =
                             [](const char* name) { return std::getenv(name); })
      : environment_(std::move(environment)) {}

  std::filesystem::path Path() const override;

 private:
  Environment environment_;
};

// One folder fixed by the platform, such as a browser's folder kept in its own storage.
class FixedDataFolder final : public DataFolder {
 public:
  explicit FixedDataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path Path() const override { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pa
