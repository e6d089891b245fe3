/*
 * Counts how often each poker hand type occurs among all five-card hands and prints the result as
 * a table or as JSON. The arguments are checked in full before the counting starts, and both
 * printers take the same counts, with the position in the array serving as the type code.
 */
#include "cli/odds_hands_command.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string_view>

#include "platform/terminal_text.h"
#include "poker/all_hands.h"
#include "poker/pk5_data.h"

namespace pa::cli {
namespace {

const char* const kHandsHelp =
    "usage: pocket-arcade odds hands [--json]\n"
    "Classifies every five-card hand of one deck (2,598,960 hands) and prints how many\n"
    "there are of each hand type: code, name, count and share of all hands.\n"
    "  --json   print one JSON object instead of a table\n"
    "  --help   print this help\n";

using Counts = std::array<std::int64_t, 10>;

double Share(std::int64_t count) {
  // Both sides are converted first because whole-number division would turn any share below one
  // into 0. A count of 624 gives about 0.00024, shown in the table as 0.0240%.
  return static_cast<double>(count) / static_cast<double>(kAllFiveCardHands);
}

void PrintTable(const Counts& counts, std::ostream& out) {
  // Formatting into a local stream keeps the fixed notation and precision from sticking to the
  // caller's stream.
  std::ostringstream text;
  text << "code  hand type            hands     share\n";
  const auto row = [&](std::string_view code, std::string_view name, std::int64_t count) {
    // Left alignment stays on until changed, so it is switched back after the name; setw holds for
    // the next item only.
    text << std::setw(4) << code << "  " << std::left << std::setw(16) << name << std::right
         << std::setw(10) << count << std::setw(10) << std::fixed << std::setprecision(4)
         << 100.0 * Share(count) << "%\n";
  };
  for (std::size_t t = 0; t < counts.size(); ++t) {
    row(std::to_string(t), PK5_Data::WinType_E[t], counts[t]);
  }
  row("", "all", kAllFiveCardHands);
  out << text.str();
}

void PrintJson(const Counts& counts, std::ostream& out) {
  nlohmann::json types = nlohmann::json::array();
  for (std::size_t t = 0; t < counts.size(); ++t) {
    types.push_back({{"code", t},
                     {"name", PK5_Data::WinType_E[t]},
                     {"count", counts[t]},
                     {"share", Share(counts[t])}});
  }
  // The braces build an object because each inner pair starts with a string.
  out << nlohmann::json{{"hands", kAllFiveCardHands}, {"types", types}}.dump() << "\n";
}

}  // namespace

int RunOddsHands(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool json = false;
  for (const std::string& arg : args) {
    // Arguments are taken in order, so --help is answered only if no unknown argument stands
    // before it.
    if (arg == "--help") {
      out << kHandsHelp;
      return 0;
    }
    if (arg != "--json") {
      err << "pocket-arcade odds hands: unknown "
          << (arg.rfind("--", 0) == 0 ? "option" : "argument") << " '" << EscapeForTerminal(arg)
          << "'\n"
          << kHandsHelp;
      return 2;
    }
    json = true;
  }
  const Counts counts = CountAllHandTypes();
  if (json) {
    PrintJson(counts, out);
  } else {
    PrintTable(counts, out);
  }
  return 0;
}

}  // namespace pa::cli
