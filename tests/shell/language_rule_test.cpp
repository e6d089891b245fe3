#include "shell/language_rule.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pa {
namespace {

// Traditional and generic Chinese read Chinese texts; Simplified Chinese and every other
// language read English, whatever the spelling of the tag.
TEST(LanguageRule, TraditionalAndGenericChineseGetChineseEverythingElseEnglish) {
  const std::pair<std::string_view, std::int32_t> cases[] = {
      {"zh-TW", 0},      {"zh_TW", 0},      {"zh-Hant", 0}, {"zh-HK", 0},
      {"zh-MO", 0},      {"zh", 0},         {"ZH-tw", 0},   {"zh_TW.UTF-8", 0},
      {"zh-Hant-CN", 0}, {"zh-US", 0},      {"zh-CN", 1},   {"zh_CN", 1},
      {"zh-Hans", 1},    {"zh-Hans-HK", 1}, {"zh-SG", 1},   {"zh_CN.GB2312", 1},
      {"en", 1},         {"en-US", 1},      {"fr", 1},      {"ja-JP", 1},
      {"", 1},           {"C", 1},          {"zhx", 1},     {"-zh", 1},
  };
  for (const auto& [tag, mode] : cases) EXPECT_EQ(TextLanguageFor(tag), mode) << tag;
}

}  // namespace
}  // namespace pa
