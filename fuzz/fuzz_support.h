#pragma once

#include <filesystem>
#include <string_view>

namespace pa::fuzz {

// Stops the run with the message when a property of the code under test does not hold, so
// libFuzzer keeps the input as a crash.
void Require(bool holds, std::string_view what);

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points
// past U+10FFFF.
bool IsUtf8(std::string_view text);

// A fresh folder under the system's temporary folder, removed with everything in it when
// the process ends normally. Targets that write files work only inside it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Removes what the previous input left, so inputs do not see each other's files.
  void Empty() const;

 private:
  std::filesystem::path path_;
};

}  // namespace pa::fuzz
