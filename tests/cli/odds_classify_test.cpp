/*
 * Feeds lines of five card numbers to the classifying command and checks the type code and name
 * printed for each hand. A good hand goes to the output stream, a bad line to the error stream
 * with its line number, and the run then continues with the next line. The status tells the cases
 * apart: 0 when nothing was wrong, 1 when a line was bad, 2 when the arguments were.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_outcome.h"
#include "cli/odds_classify_command.h"

namespace pa::cli {
namespace {

using Outcome = test::CommandOutcome;

Outcome Classify(const std::string& input, const std::vector<std::string>& args = {}) {
  std::istringstream in(input);
  // The command also wants an input stream, which RunCommand does not pass, so the lambda supplies
  // it. Capturing by reference works because the call ends before the stream goes out of scope.
  return test::RunCommand([&](const std::vector<std::string>& a, std::ostream& out,
                              std::ostream& err) { return RunOddsClassify(a, in, out, err); },
                          args);
}

TEST(OddsClassify, PrintsCodeAndNamePerHand) {
  // Cards count through the suits in blocks of 13, ace first: 30 is 2 * 13 + 4, the 4 of suit 3,
  // and 40 is 3 * 13 + 1, the ace of suit 4. Seven lines give five results, since the blank line
  // and the comment print nothing. The pair of 6s loses because paying pairs start at 7.
  const Outcome run = Classify(
      "1 10 11 12 13\n"  // A 10 J Q K of suit 1
      "14 2 16 30 5\n"   // A 2 3 4 5 mixed
      "1\t14 3 4 9\r\n"  // pair of Aces, tab and CRLF
      "6 19 3 4 9\n"     // pair of 6s
      "   \n"
      "# a comment\n"
      "40 41 42 43 44\n");  // A 2 3 4 5 of suit 4
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "9 Royal Flush\n"
            "4 Straight\n"
            "1 7Pair or Better\n"
            "0 Lose!!\n"
            "8 Straight Flush\n");
  EXPECT_TRUE(run.err.empty());
}

TEST(OddsClassify, ABadLineIsReportedAndTheRunGoesOn) {
  const Outcome run = Classify(
      "1 2 3 4\n"
      "1 2 3 4 5 6\n"
      "1 2 x 4 5\n"
      "1 2 3 4 53\n"
      "0 2 3 4 5\n"
      "1 2 3 4 +5\n"
      "7 2 3 7 5\n"
      "1 14 27 40 2\n"
      "\n");
  // One bad line is enough for status 1, even though a hand was classified.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "7 Four of a kind\n");
  EXPECT_EQ(run.err,
            "error: line 1: expected 5 card numbers, found 4\n"
            "error: line 2: expected 5 card numbers, found 6\n"
            "error: line 3: 'x' is not a card number (1..52)\n"
            "error: line 4: card number 53 is outside 1..52\n"
            "error: line 5: card number 0 is outside 1..52\n"
            "error: line 6: '+5' is not a card number (1..52)\n"
            "error: line 7: card 7 appears twice\n");
}

TEST(OddsClassify, EmptyInputIsFine) {
  const Outcome run = Classify("");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.empty());
}

TEST(OddsClassify, HelpAndWrongArguments) {
  const Outcome help = Classify("1 2 3 4 5\n", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: pocket-arcade odds classify"), std::string::npos);

  const Outcome wrong = Classify("1 2 3 4 5\n", {"--json"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("unknown option '--json'"), std::string::npos) << wrong.err;
  // Wrong arguments stop the command before it classifies the hand waiting on its input.
  EXPECT_TRUE(wrong.out.empty());
}

}  // namespace
}  // namespace pa::cli
