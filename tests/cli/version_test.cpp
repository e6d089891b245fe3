/*
 * Runs the command line in process with --version alone and expects status 0, exactly one line of
 * version and commit, and an empty error stream.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_line.h"

namespace pa::cli {
namespace {

TEST(Version, NamesTheVersionAndTheCommit) {
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--version"}, in, out, err), 0);
  EXPECT_THAT(out.str(),
              ::testing::MatchesRegex(
                  R"(pocket-arcade [0-9]+\.[0-9]+\.[0-9]+ \(commit ([0-9a-f]{12}|unknown)\)
)"));
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace pa::cli
