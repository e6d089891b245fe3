/*
 * Tests the parsing of JSON from outside: errors come back as text with the place of the fault,
 * and nesting is limited.
 */
#include "platform/json_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pa {
namespace {

using ::testing::HasSubstr;

TEST(ParseOutsideJson, FaultsNameWhereTheyAreAndNeverThrow) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"primary": {"test_mode": 1e400}})", "at primary.test_mode: "},
      {R"({"a": [1, 2, -1e400]})", "at a[2]: "},
      {"{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "at a[0][0][0][0][0]...: nested deeper than 32 levels"},
      {R"({"a": )", "at a: "},
      {"", "syntax error"},
  };
  for (const auto& [text, fault] : cases) {
    // A mark that shows a failed parse leaves the caller's value alone.
    nlohmann::json value = 5;
    const auto error = ParseOutsideJson(text, value);
    ASSERT_TRUE(error.has_value()) << fault;
    EXPECT_THAT(*error, HasSubstr(fault));
    EXPECT_EQ(value, 5);
  }
}

TEST(ParseOutsideJson, GoodTextWithinTheDepthIsParsed) {
  // The object is one level and the arrays 31, which makes 32, the deepest accepted.
  const std::string text = "{\"a\": " + std::string(31, '[') + "7" + std::string(31, ']') + "}";
  nlohmann::json value;
  EXPECT_FALSE(ParseOutsideJson(text, value).has_value());
  // Flattening leaves a single entry, the innermost 7.
  EXPECT_EQ(value["a"].flatten().begin().value(), 7);
}

}  // namespace
}  // namespace pa
