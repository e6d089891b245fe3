#include "shell/language_rule.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/app_services.h"
#include "platform/services.h"
#include "shell/gs_data.h"
#include "shell/player_settings.h"

namespace pa {
namespace {

constexpr std::int32_t kChinese = 0;
constexpr std::int32_t kEnglish = 1;

// Regions and scripts that say which written Chinese a tag means.
constexpr std::array<std::string_view, 3> kTraditionalRegions = {"tw", "hk", "mo"};
constexpr std::array<std::string_view, 3> kSimplifiedRegions = {"cn", "sg", "my"};
constexpr std::string_view kTraditionalScript = "hant";
constexpr std::string_view kSimplifiedScript = "hans";

// The lower-case subtags of a tag; "_" separates like "-", and a POSIX locale's encoding
// or modifier ("zh_TW.UTF-8", "zh_TW@euro") is dropped.
std::vector<std::string> Subtags(std::string_view tag) {
  tag = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string> parts(1);
  for (const char c : tag) {
    if (c == '-' || c == '_') {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return parts;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

std::int32_t TextLanguageFor(std::string_view system_language) {
  const std::vector<std::string> parts = Subtags(system_language);
  if (parts[0] != "zh") return kEnglish;
  // A script subtag decides before a region: "zh-Hans-HK" is Simplified.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == kTraditionalScript) return kChinese;
    if (parts[i] == kSimplifiedScript) return kEnglish;
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (Contains(kTraditionalRegions, parts[i])) return kChinese;
    if (Contains(kSimplifiedRegions, parts[i])) return kEnglish;
  }
  return kChinese;  // Chinese with nothing that marks it Simplified: the generic value
}

void ApplyTextLanguage() {
  switch (PlayerSettings::Load().language) {
    case LanguageChoice::Chinese:
      GsData::Get().LanguageMode = kChinese;
      break;
    case LanguageChoice::English:
      GsData::Get().LanguageMode = kEnglish;
      break;
    case LanguageChoice::System:
      GsData::Get().LanguageMode = TextLanguageFor(GameApp().SystemLanguage());
      break;
  }
}

}  // namespace pa
