/*
 * Builds the font chain of a shipped folder, from the folder's list or from a scan of the folder.
 * A list that exists as a regular file decides alone, even when none of its lines is usable; the
 * scan runs only without one. Both ways return paths joined to the folder, and the chain can come
 * back empty, so callers must be ready for that.
 */
#include "platform/bundled_font_source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/log.h"

namespace pa {
namespace {

constexpr std::array<std::string_view, 3> kFontExtensions = {".ttf", ".otf", ".ttc"};
constexpr int kMostFaces = 255;  // a collection's face numbers go no higher

// Case is ignored, so "A.TTF" counts. The lambda takes unsigned char because tolower is undefined
// for most negative values.
bool IsFontFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kFontExtensions.begin(), kFontExtensions.end(), ext) != kFontExtensions.end();
}

// A name of a file right in the folder: no folders, no way out of it.
bool IsPlainName(const std::string& name) {
  // Separators are refused also because joining an absolute path to folder_ would replace the
  // folder altogether.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// The whole word must be the number: from_chars stops at the x of "2x", which the end check
// catches, while "-1" parses and then fails on the range.
std::optional<int> FaceNumber(const std::string& word) {
  int face = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), face);
  if (error != std::errc() || end != word.data() + word.size() || face < 0 || face > kMostFaces) {
    return std::nullopt;
  }
  return face;
}

}  // namespace

std::vector<FontFile> BundledFontSource::Chain() {
  const std::filesystem::path list = folder_ / kListName;
  std::error_code error;
  if (std::filesystem::is_regular_file(list, error)) return Listed(list);
  if (!std::filesystem::is_directory(folder_, error)) {
    Log::Error("fonts: no font folder " + folder_.string());
    return {};
  }
  std::vector<FontFile> chain = AllInNameOrder();
  if (chain.empty()) Log::Error("fonts: no font files in " + folder_.string());
  return chain;
}

std::vector<FontFile> BundledFontSource::Listed(const std::filesystem::path& list) const {
  std::vector<FontFile> chain;
  std::ifstream in(list);
  std::string line;
  // Blank and comment lines are counted too, so the logged number matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string name;
    std::string face_word = "0";
    std::string extra;
    if (!(words >> name)) continue;
    // When no second word follows, the failed read leaves face_word at "0".
    words >> face_word;
    const std::string where = list.string() + ": line " + std::to_string(number) + ": ";
    // A name with a space does not survive the split: "My Font.ttf" gives the name "My" and the
    // face "Font.ttf", so the line is dropped.
    const std::optional<int> face = FaceNumber(face_word);
    std::error_code error;
    if (words >> extra) {
      Log::Error(where + "expected a file and a face number, not more");
    } else if (!IsPlainName(name)) {
      Log::Error(where + "'" + name + "' is not a file name in the font folder");
    } else if (!face) {
      Log::Error(where + "the face needs a whole number from 0 to 255, not '" + face_word + "'");
    } else if (!std::filesystem::is_regular_file(folder_ / name, error)) {
      Log::Error(where + "no font file " + name);
    } else {
      chain.push_back({(folder_ / name).string(), *face});
    }
  }
  return chain;
}

std::vector<FontFile> BundledFontSource::AllInNameOrder() const {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::error_code kind_error;
    if (entry.is_regular_file(kind_error) && IsFontFile(entry.path()))
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the chain the same between runs.
  std::sort(files.begin(), files.end());
  std::vector<FontFile> chain;
  for (const auto& file : files) chain.push_back({file.string(), 0});
  return chain;
}

}  // namespace pa
