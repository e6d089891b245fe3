/*
 * Names the poker hand type of each line of card numbers read from the input. Lines are handled
 * one at a time: blank and comment lines are passed over, ReadHand turns the rest into cards from
 * one ordered deck, and PK5_Data classifies them. A bad line goes to the error stream and does not
 * stop the reading, but it is remembered for the exit status.
 */
#include "cli/odds_classify_command.h"

#include <algorithm>
#include <array>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/options.h"
#include "platform/terminal_text.h"
#include "poker/pk5_data.h"

namespace pa::cli {
namespace {

const char* const kHelp =
    "usage: pocket-arcade odds classify\n"
    "Reads one hand per line from standard input: five card numbers separated by blanks,\n"
    "1..13 for Ace..King of the first suit, 14..26 of the second, 27..39 of the third and\n"
    "40..52 of the fourth. Prints \"<type code> <type name>\" for each hand. Blank lines and\n"
    "lines starting with # are skipped. A bad line is reported on standard error as\n"
    "\"error: line N: ...\" and the rest is still read; the exit status is then 1.\n"
    "  --help   print this help\n";

constexpr int kCardsPerHand = 5;

bool Skipped(const std::string& line) {
  // Carriage return counts as blank, so an empty line from a file with Windows line ends is
  // skipped too.
  const auto first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

// The hand on a line, or what is wrong with the line.
std::optional<std::string> ReadHand(const std::string& line, const std::array<Card, 52>& deck,
                                    std::array<Card, kCardsPerHand>& hand) {
  std::istringstream words(line);
  std::vector<std::string> numbers;
  for (std::string word; words >> word;) numbers.push_back(word);
  // The count is checked before anything is stored, which keeps every later index into hand within
  // its five places.
  if (numbers.size() != kCardsPerHand) {
    return "expected 5 card numbers, found " + std::to_string(numbers.size());
  }
  std::array<bool, 52> seen{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::int64_t num = 0;
    // The full 64-bit range is allowed here so that 0, 53 or -4 reaches the next check and is
    // reported as out of range, not as something that is no number.
    if (!ParseWholeNumber(numbers[i], std::numeric_limits<std::int64_t>::min(),
                          std::numeric_limits<std::int64_t>::max(), num)) {
      return "'" + numbers[i] + "' is not a card number (1..52)";
    }
    if (num < 1 || num > 52) return "card number " + numbers[i] + " is outside 1..52";
    // Card numbers start at 1 and the deck at 0: card 14 is deck[13].
    const auto index = static_cast<std::size_t>(num - 1);
    if (seen[index]) return "card " + numbers[i] + " appears twice";
    seen[index] = true;
    // An error on a later word leaves hand partly filled, so the caller must not use it when a
    // message comes back.
    hand[i] = deck[index];
  }
  return std::nullopt;
}

}  // namespace

int RunOddsClassify(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help") {
      out << kHelp;
      return 0;
    }
    err << "pocket-arcade odds classify: unknown "
        << (arg.rfind("--", 0) == 0 ? "option" : "argument") << " '" << EscapeForTerminal(arg)
        << "'\n"
        << kHelp;
    return 2;
  }

  std::array<Card, 52> deck;
  PK5_Data::InitCard(deck);
  bool any_bad = false;
  std::string line;
  // Skipped lines are counted as well, so the number in an error message is the line's place in
  // the input.
  for (long number = 1; std::getline(in, line); ++number) {
    if (Skipped(line)) continue;
    std::array<Card, kCardsPerHand> hand;
    if (const auto error = ReadHand(line, deck, hand)) {
      err << "error: line " << number << ": " << EscapeForTerminal(*error) << "\n";
      any_bad = true;
      continue;
    }
    const int type = PK5_Data::FindPaType(0, hand);
    out << type << " " << PK5_Data::WinType_E[static_cast<std::size_t>(type)] << "\n";
  }
  return any_bad ? 1 : 0;
}

}  // namespace pa::cli
