/*
 * Picks the command to run from the first word of the command line and returns that command's exit
 * status as its own. A named command gets only the words after its name, and odds goes through a
 * second choice of the same kind for its tables. With no words at all, or with a leading option
 * that is not handled here, the game opens in a window.
 */
#include "cli/command_line.h"

#include <istream>
#include <ostream>

#include "cli/odds_classify_command.h"
#include "cli/odds_compare_command.h"
#include "cli/odds_hands_command.h"
#include "cli/odds_hold_command.h"
#include "cli/odds_little_mary_command.h"
#include "cli/odds_poker_command.h"
#include "cli/odds_report_command.h"
#include "cli/options.h"
#include "cli/script_command.h"
#include "cli/soak_command.h"
#include "cli/version.h"
#include "cli/window_command.h"
#include "platform/terminal_text.h"

namespace pa::cli {
namespace {

// Ends at the OPTIONS heading, so kGameOptionsHelp has to be printed straight after it.
const char* const kUsage =
    "usage:\n"
    "  pocket-arcade [OPTIONS]                   play in a window\n"
    "  pocket-arcade script FILE|- [OPTIONS]     run a headless script\n"
    "  pocket-arcade odds hands [--json]         hand-type counts over all five-card hands\n"
    "  pocket-arcade odds classify               read hands from stdin, print each type\n"
    "  pocket-arcade odds littlemary [--exact] [...]\n"
    "                                            simulate Little Mary, or its exact return\n"
    "  pocket-arcade odds poker [...]            exact and simulated returns of the poker machine\n"
    "  pocket-arcade odds hold CARDS [...]       the exact value of every hold of one deal\n"
    "  pocket-arcade odds compare [--json]       the poker double-up's bets, levels and bonus\n"
    "  pocket-arcade odds report --out FILE      a par sheet of both machines (HTML or Markdown)\n"
    "  pocket-arcade soak [--frames N] [--seed S] [--replay FILE]\n"
    "                                            play at random headless, check the ledger\n"
    "  pocket-arcade --version                   the version and the commit it was built from\n"
    "Every subcommand has --help.\n"
    "OPTIONS:\n";

std::vector<std::string> Tail(const std::vector<std::string>& args, std::size_t from) {
  // Clamping to the size keeps the start iterator within the list: a start past the end gives an
  // empty list.
  return {args.begin() + static_cast<std::ptrdiff_t>(std::min(from, args.size())), args.end()};
}

int RunOdds(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
  // An empty word stands for no word, which makes the message below say "missing" instead of
  // "unknown".
  const std::string what = args.empty() ? "" : args[0];
  if (what == "hands") return RunOddsHands(Tail(args, 1), out, err);
  if (what == "classify") return RunOddsClassify(Tail(args, 1), in, out, err);
  if (what == "littlemary") return RunOddsLittleMary(Tail(args, 1), out, err);
  if (what == "poker") return RunOddsPoker(Tail(args, 1), out, err);
  if (what == "hold") return RunOddsHold(Tail(args, 1), out, err);
  if (what == "compare") return RunOddsCompare(Tail(args, 1), out, err);
  if (what == "report") return RunOddsReport(Tail(args, 1), out, err);
  if (what == "--help") {
    out << "usage: pocket-arcade odds hands|classify|littlemary|poker|hold|compare|report "
           "[--help]\n";
    return 0;
  }
  err << "pocket-arcade odds: " << (what.empty() ? "missing" : "unknown") << " table"
      << (what.empty() ? "" : " '" + EscapeForTerminal(what) + "'")
      << "; use hands, classify, littlemary, poker, hold, compare or report\n";
  return 2;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  const std::string first = args.empty() ? "" : args[0];
  if (first == "script") return RunScript(Tail(args, 1), in, out, err);
  if (first == "odds") return RunOdds(Tail(args, 1), in, out, err);
  if (first == "soak") return RunSoakCommand(Tail(args, 1), out, err);
  if (first == "--version") {
    out << VersionText() << "\n";
    return 0;
  }
  // Only a leading --help is answered here; after another option it is passed on to RunWindow with
  // the rest.
  if (first == "--help" || first == "help") {
    out << kUsage << kGameOptionsHelp;
    return 0;
  }
  // Two dashes mark an option for the window, so "--seed" passes on while "sok", "-x" and a lone
  // "-" are unknown commands.
  if (!first.empty() && first.compare(0, 2, "--") != 0) {
    err << "pocket-arcade: unknown command '" << EscapeForTerminal(first) << "'\n"
        << kUsage << kGameOptionsHelp;
    return 2;
  }
  // The window gets the whole list, not a tail, because the first word is already one of its
  // options.
  return RunWindow(args, out, err);
}

}  // namespace pa::cli
