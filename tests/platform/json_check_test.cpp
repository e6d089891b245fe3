/*
 * Checks how JSON text from outside is parsed and how a JSON value is quoted in a message.
 * ParseOutsideJson returns a fault text or nothing and delivers the result through its second
 * argument.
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
    // The 5 shows that a failed parse leaves the caller's value as it was.
    nlohmann::json value = 5;
    const auto error = ParseOutsideJson(text, value);
    ASSERT_TRUE(error.has_value()) << fault;
    EXPECT_THAT(*error, HasSubstr(fault));
    EXPECT_EQ(value, 5);
  }
}

TEST(ParseOutsideJson, GoodTextWithinTheDepthIsParsed) {
  // The object is one level and the arrays add 31, so this text sits exactly on the limit of 32.
  const std::string text = "{\"a\": " + std::string(31, '[') + "7" + std::string(31, ']') + "}";
  nlohmann::json value;
  EXPECT_FALSE(ParseOutsideJson(text, value).has_value());
  EXPECT_EQ(value["a"].flatten().begin().value(), 7);
}

// Quoted values stay short and whole characters: "我" is three bytes, and a cut inside it
// backs off to its start.
TEST(QuoteJson, CutsALongValueAtACharacterStart) {
  // 58 letters and two quotes make 60 bytes and stay whole. A longer text keeps 57 bytes, opening
  // quote included, before the dots; in the last case byte 57 would split the character, so 56
  // remain.
  const struct {
    nlohmann::json value;
    std::string quoted;
  } cases[] = {
      {{1, 2}, "[1,2]"},
      {std::string(58, 'x'), '"' + std::string(58, 'x') + '"'},
      {std::string(100000, 'x'), '"' + std::string(56, 'x') + "..."},
      {std::string(55, 'x') + "我yyyy", '"' + std::string(55, 'x') + "..."},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteJson(c.value), c.quoted);
}

}  // namespace
}  // namespace pa
