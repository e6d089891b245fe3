/*
 * Checks the command that writes a par sheet, a report joining the exact returns of both games
 * with simulated rounds. One test reads a finished HTML sheet back from disk and then takes a JSON
 * version from the output stream. The other separates wrong words on the command line, status 2,
 * from a file that cannot be written, status 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command_outcome.h"
#include "cli/odds_report_command.h"

namespace pa::cli {
namespace {

using Outcome = test::CommandOutcome;

Outcome OddsReport(const std::vector<std::string>& args) {
  return test::RunCommand(RunOddsReport, args);
}

TEST(OddsReport, WritesTheParSheetInEitherLanguageWithItsConfiguration) {
  const auto file = std::filesystem::temp_directory_path() / "pa_odds_report_test.html";
  // Few rounds keep the test short. The exact returns checked below do not depend on them.
  const Outcome run = OddsReport({"--out", file.string(), "--rounds", "2000", "--seed", "4",
                                  "--lang", "zh-TW", "--threads", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(file);
  // The whole text is read into memory first, so the file can be removed before the checks.
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  // The option zh-TW appears in the page as the language tag zh-Hant.
  EXPECT_NE(html.find("<html lang=\"zh-Hant\">"), std::string::npos);
  EXPECT_NE(html.find("機台參數表"), std::string::npos);
  EXPECT_NE(html.find("1.0515406624"), std::string::npos);  // the exact poker return
  EXPECT_NE(html.find("8.2088811590"), std::string::npos);  // the exact Little Mary return
  // The sheet records its own options, so that it can be made again.
  EXPECT_NE(html.find("--seed 4"), std::string::npos);      // how it was made

  // Without --out the report goes to the output stream, and without --lang its title is in
  // English. The 1000 rounds are the fewest the command accepts.
  const Outcome json = OddsReport({"--json", "--rounds", "1000"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out)["title"], "Par sheet");
}

TEST(OddsReport, WrongWordsAndAnUnwritableFile) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--format", "pdf"}, "--format needs html or md, not 'pdf'"},
      {{"--rounds", "10"}, "--rounds needs a whole number from 1000"},
      {{"--out"}, "--out needs a file"},
      {{"--stakes", "1"}, "--stakes needs eight stakes"},
      {{"--nope"}, "unknown option --nope"},
  };
  for (const auto& [args, message] : cases) {
    const Outcome run = OddsReport(args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
  // The parent folder does not exist, so writing fails even for root, whom file permissions would
  // not stop.
  const Outcome unwritable =
      OddsReport({"--out", "/nonexistent-folder/sheet.html", "--rounds", "1000"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("cannot write /nonexistent-folder/sheet.html"), std::string::npos);
}

}  // namespace
}  // namespace pa::cli
