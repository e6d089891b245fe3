// The "odds" section of the configuration file: read field by field, each bad or
// inconsistent value named and replaced by its default.
#include "shell/odds_config.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_config.h"

namespace pa {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The shipped section with one value replaced.
nlohmann::json Section(const std::string& pointer, const nlohmann::json& value) {
  // The shipped file is read anew on each call, so a case can't inherit the change made for an
  // earlier one. If it can't be opened or parsed, the parse throws and the test fails there.
  std::ifstream in(std::string(PA_SOURCE_DIR) + "/config/pocket-arcade.json");
  nlohmann::json whole = nlohmann::json::parse(in);
  nlohmann::json odds = whole["odds"];
  // A non-const lookup by pointer creates members that don't exist, so a misspelt pointer adds an
  // unknown key and leaves the real value as shipped instead of failing here.
  odds[nlohmann::json::json_pointer(pointer)] = value;
  return odds;
}

// A good section has to be taken without a single problem, so the values changed here must also
// agree with each other.
TEST(OddsConfig, AFileWithoutTheSectionKeepsTheRulesAndAGoodOneReplacesThem) {
  const ConfigLoad none =
      ParseGameConfig(R"({"secondary": {}, "primary": {}, "links": {}})", "c.json");
  EXPECT_EQ(none.config.odds, OddsConfig{});

  OddsConfig odds;
  std::vector<std::string> problems;
  nlohmann::json tuned = Section("/poker/paytable", {2, 2, 3, 4, 5, 7, 10, 20, 250});
  // Parsed from text because a braced list of pairs that each begin with a string would become a
  // JSON object, not a list of lists.
  tuned["little_mary"]["ordinary_lamps"]["segments"] =
      nlohmann::json::parse(R"([["small", 3], ["any lamp", 1]])");
  // The segment counts must add up to this: 3 + 1 = 4. Changing either one alone would have the
  // wheel refused, as the case with 99 below shows.
  tuned["little_mary"]["ordinary_lamps"]["out_of"] = 4;
  ReadOddsSection(tuned, odds, problems);
  EXPECT_THAT(problems, IsEmpty());
  EXPECT_EQ(odds.poker.paytable[8], 250);
  ASSERT_EQ(odds.little_mary.ordinary_lamps.size(), 2u);
  EXPECT_EQ(odds.little_mary.ordinary_lamps[0].lamp, OrdinaryLamp::kSmall);
}

TEST(OddsConfig, EachBadValueIsNamedAndKeepsItsDefault) {
  const struct {
    const char* pointer;
    nlohmann::json value;
    const char* problem;
  } cases[] = {
      {"/poker/paytable", {1, 2, 3, 4, 5, 7, 10, 20, -1}, "odds.poker.paytable must be 9 whole"},
      {"/poker/paytable", {1, 2}, "odds.poker.paytable must be 9 whole"},
      {"/poker/paytable", std::string(1000000, 'y'), "odds.poker.paytable must be 9 whole"},
      {"/poker/pair_plant/redraw", {6, 4}, "odds.poker.pair_plant.redraw must be a range"},
      {"/poker/flush_plant/start", 0, "odds.poker.flush_plant.start must be a whole number of 1"},
      {"/little_mary/result_chances/train", 39, "odds.little_mary.result_chances does not add up"},
      {"/little_mary/result_chances/train", "many", "odds.little_mary.result_chances must give"},
      {"/little_mary/ordinary_lamps/out_of", 99, "odds.little_mary.ordinary_lamps does not add up"},
      {"/little_mary/ordinary_lamps/segments",
       {{"big 9", 100}},
       "odds.little_mary.ordinary_lamps.segments must be a list"},
      {"/little_mary/countdowns/train",
       {44, 15},
       "odds.little_mary.countdowns.train must be a range"},
      {"/little_mary/countdowns/big_bar", {0, 69}, "odds.little_mary.countdowns.big_bar must be"},
      {"/little_mary/pays/big_bar", -500, "odds.little_mary.pays.big_bar must be a whole number"},
      {"/little_mary/pays/big_2_4", {10, 15}, "odds.little_mary.pays.big_2_4 must be 3 whole"},
      {"/little_mary/send_lights/big_bar", {5, 15}, "odds.little_mary.send_lights.big_bar must be"},
      {"/double_up/pays", {4, 4, 4, 4, 3, 3, 2, -2}, "odds.double_up.pays must be 8 whole"},
      {"/double_up/level_bonus", 1.5, "odds.double_up.level_bonus must be a whole number"},
  };
  // Each case starts from default odds and an empty problem list, so nothing carries over from the
  // case before.
  for (const auto& c : cases) {
    OddsConfig odds;
    std::vector<std::string> problems;
    ReadOddsSection(Section(c.pointer, c.value), odds, problems);
    EXPECT_THAT(problems, Contains(HasSubstr(c.problem))) << c.pointer;
    EXPECT_THAT(problems, Contains(HasSubstr("the built-in default is used"))) << c.pointer;
    // One bad value gives one message, even where it upsets a total: with train at 39 the chances
    // are reported once as a whole.
    EXPECT_EQ(problems.size(), 1u) << c.pointer;
    EXPECT_LT(problems.front().size(), 300u) << c.pointer;  // a huge value is quoted cut
    // Fields that read well still come from the shipped file, so this also needs the shipped odds
    // to equal the built-in ones. Tuning one without the other fails here.
    EXPECT_EQ(odds, OddsConfig{}) << c.pointer;
  }
  OddsConfig odds;
  std::vector<std::string> problems;
  // The 0 is only a placeholder, since the key is erased before the section is read.
  nlohmann::json missing = Section("/poker/paytable", 0);
  missing["poker"].erase("paytable");
  ReadOddsSection(missing, odds, problems);
  // Without HasSubstr the whole message must match, and with no value to quote it is fixed text.
  EXPECT_THAT(problems, Contains("odds.poker.paytable is missing; the built-in default is used"));
}

}  // namespace
}  // namespace pa
