/*
 * Turns the words after "odds report" into a par sheet and writes it to the out stream or a file.
 * RunOddsReport fills a ReportRequest through a table of options that hold references into it,
 * then completes the embedded sheet request and hands it to MakeParSheet. The resulting document
 * goes through one renderer, chosen by the options. A named output file is opened twice: before
 * the simulations as a test, and after rendering to replace its content.
 */
#include "cli/odds_report_command.h"

#include <fstream>
#include <limits>
#include <ostream>

#include "cli/odds_config_option.h"
#include "cli/odds_option_reader.h"
#include "odds/par_sheet.h"
#include "odds/parallel.h"
#include "platform/terminal_text.h"
#include "shell/language_rule.h"

namespace pa::cli {
namespace {

// The defaults and ranges quoted here are plain text that repeats the initialisers of
// ReportRequest and the limits in ReportOptions, so a change in one place needs the same change in
// the other.
const char* const kReportUsage =
    "usage: pocket-arcade odds report [--out FILE] [--format html|md] [--json] [--lang LANG]\n"
    "                                 [--seed S] [--rounds N] [--threads N]\n"
    "                                 [--paytable P1,...,P9] [--pair-from RANK]\n"
    "                                 [--stakes S1,...,S8]\n"
    "  A par sheet of both machines: every exact and simulated figure, tables and charts, the\n"
    "  configuration it was made from and the seed and 95% interval of every simulated figure.\n"
    "  --out FILE     where to write it (default: standard output)\n"
    "  --format F     html (default; one self-contained page) or md (Markdown)\n"
    "  --json         the sheet's blocks as one JSON object instead\n"
    "  --lang LANG    the language to assume, as for the game: zh-TW or zh give Traditional\n"
    "                 Chinese, anything else English (default en)\n"
    "  --seed S       seed of the simulations, 0 or more (default 1)\n"
    "  --rounds N     rounds of each simulation, 1000 to 10^10 (default 1000000)\n"
    "  --threads N    workers, 1 to 256 (default: every core)\n"
    "  --paytable, --pair-from   the poker table, as for odds poker\n"
    "  --stakes       the Little Mary stakes, as for odds littlemary\n"
    "  --help         print this help\n";

struct ReportRequest {
  odds::ParSheetRequest sheet;
  std::string out;
  std::string format = "html";
  std::string lang = "en";
  // Not negative after parsing, as the option's lower limit is 0, so the later cast to an unsigned
  // seed keeps the value.
  std::int64_t seed = 1;
  std::int64_t rounds = 1'000'000;
  // Zero stands for "not given": --threads accepts nothing below 1, and ResolveThreads turns the
  // value into the number used.
  std::int64_t threads = 0;
  bool json = false;
  bool help = false;
};

// The check copies name but holds only a reference to target, so target must outlive the option.
// Refusing an empty value lets an empty ReportRequest::out mean standard output.
OddsOption TextOption(std::string name, std::string what, std::string& target) {
  return {name, what, [name, &target](const std::string& v) -> std::optional<std::string> {
            if (v.empty()) return name + " needs a value";
            target = v;
            return std::nullopt;
          }};
}

std::vector<OddsOption> ReportOptions(ReportRequest& r) {
  std::vector<OddsOption> options = {
      ConfigOption(),
      FlagOption("--help", r.help),
      FlagOption("--json", r.json),
      TextOption("--out", "a file", r.out),
      {"--format", "html or md",
       [&r](const std::string& v) -> std::optional<std::string> {
         if (v != "html" && v != "md") return "--format needs html or md, not '" + v + "'";
         r.format = v;
         return std::nullopt;
       }},
      TextOption("--lang", "a language", r.lang),
      WholeOption("--seed", 0, std::numeric_limits<std::int64_t>::max(), r.seed),
      WholeOption("--rounds", 1000, 10'000'000'000, r.rounds),
      WholeOption("--threads", 1, odds::kMostThreads, r.threads),
      {"--stakes", "eight stakes",
       [&r](const std::string& v) { return ReadStakes("--stakes", v, r.sheet.stakes); }},
  };
  AddPokerRuleOptions(r.sheet.poker, options);
  return options;
}

std::string CommandText(const std::vector<std::string>& args) {
  std::string text = "pocket-arcade odds report";
  for (const std::string& arg : args) text += " " + arg;
  return text;
}

}  // namespace

int RunOddsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OddsConfigScope config(args, "report", err);
  ReportRequest request;
  if (auto error = ReadOddsOptions(args, ReportOptions(request))) {
    return WrongUsage(err, "report", *error, kReportUsage);
  }
  if (request.help) {
    out << kReportUsage << kConfigOptionHelp;
    return 0;
  }
  // Found out before the long work: the file can be written (opened without emptying it).
  if (!request.out.empty() && !std::ofstream(request.out, std::ios::app)) {
    err << "pocket-arcade odds report: cannot write " << EscapeForTerminal(request.out) << "\n";
    return 1;
  }
  odds::ParSheetRequest& sheet = request.sheet;
  sheet.seed = static_cast<std::uint64_t>(request.seed);
  // One --rounds value sets both simulations: 5000 gives 5000 rounds of each.
  sheet.poker_rounds = sheet.little_mary_rounds = request.rounds;
  sheet.threads = odds::ResolveThreads(static_cast<int>(request.threads));
  sheet.language = TextLanguageFor(request.lang);
  sheet.made_by = CommandText(args);
  const odds::ParSheet made = odds::MakeParSheet(sheet);
  if (made.error) {
    err << "pocket-arcade odds report: " << *made.error << "\n";
    return 1;
  }
  // --json is tested first and so wins over --format. Past "md" only "html" remains, since the
  // option refuses other values.
  const std::string text = request.json             ? odds::RenderJson(made.document)
                           : request.format == "md" ? odds::RenderMarkdown(made.document)
                                                    : odds::RenderHtml(made.document);
  if (request.out.empty()) {
    out << text;
    return 0;
  }
  // Emptied only now that the whole text is ready, so a failure in MakeParSheet leaves the file's
  // earlier content in place.
  std::ofstream file(request.out, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes the buffer, so a write that fails late, as on a full disk, shows in the test
  // below.
  file.close();
  if (!file) {
    err << "pocket-arcade odds report: cannot write " << EscapeForTerminal(request.out) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace pa::cli
