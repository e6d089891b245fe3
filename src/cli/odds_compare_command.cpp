/*
 * Prints the exact figures of the poker double-up's bets as text tables or as one JSON object. The
 * command makes the chosen odds table active, reads its options, has CompareOdds work out the bets
 * once and hands the same result to either printer. Both printers also read the level bonus from
 * the active odds, so the table must stay in force until the output is written.
 */
#include "cli/odds_compare_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/odds_config_option.h"
#include "cli/odds_option_reader.h"
#include "cli/odds_printf.h"
#include "odds/compare_odds.h"
#include "odds/par_sheet_texts.h"
#include "shell/odds_config.h"

namespace pa::cli {
namespace {

const char* const kCompareUsage =
    "usage: pocket-arcade odds compare [--json]\n"
    "  The poker double-up for a uniformly shuffled deck: what each of the eight bets returns\n"
    "  per level, the chance to pass all five levels always on one bet, and what the level-5\n"
    "  bonus is worth.\n"
    "  --json   print one JSON object instead of the table\n"
    "  --help   print this help\n";

void PrintTable(const std::array<odds::CompareBet, kCompareBetTypes>& bets, std::ostream& out) {
  out << "Poker double-up, uniformly shuffled deck (exact)\n";
  // The cast makes the argument fit %lld whatever integer type the bonus is stored in.
  Printf(out, "level bonus %lld credits after level %d\n\n",
         static_cast<long long>(ActiveOdds().double_up.level_bonus), kCompareLevels);
  Printf(out, "%-4s %-13s %4s %5s %10s %12s %12s %14s %16s\n", "bet", "on", "pays", "cards",
         "return", "pass all 5", "x all 5", "bonus worth", "worth it below");
  for (const odds::CompareBet& b : bets) {
    // Bet types count from 1 and their names from 0, so bet 1 takes kBetNames[0]. The chances are
    // fractions and are scaled for the percent sign: 0.03125 in pass.back(), the chance to get
    // through the last level, prints as 3.125000%.
    Printf(out, "%-4d %-13s %4d %5d %10.6f %11.6f%% %12.6f %14.2f %16.0f\n", b.c_type,
           odds::sheet_text::kBetNames[static_cast<std::size_t>(b.c_type - 1)].en, b.multiplier,
           b.winning_cards, b.return_per_level, 100 * b.pass.back(), b.all_levels_multiple,
           b.bonus_value, b.break_even_stake);
  }
  out << "\nreturn: per credit staked on one level (the same at every level, the deck unseen)\n"
         "x all 5: the stake's expected multiple from the cards alone when staying to the end\n"
         "bonus worth: the bonus's expected credits per try; worth it below: the stake under\n"
         "which trying all five levels beats taking the stake on average\n";
  out << "\nchance to have passed level k always on one bet\n";
  Printf(out, "%-4s", "bet");
  // A heading is 11 wide to stand over 10 places of number and a percent sign in the rows below.
  for (int k = 1; k <= kCompareLevels; ++k) Printf(out, " %11d", k);
  out << "\n";
  for (const odds::CompareBet& b : bets) {
    Printf(out, "%-4d", b.c_type);
    for (double p : b.pass) Printf(out, " %10.6f%%", 100 * p);
    out << "\n";
  }
}

// Gives the chances as plain fractions, where the table shows percentages, and without the table's
// rounding. The ordered type keeps the keys in the sequence they are added.
nlohmann::ordered_json Json(const std::array<odds::CompareBet, kCompareBetTypes>& bets) {
  nlohmann::ordered_json json;
  json["levels"] = kCompareLevels;
  json["level_bonus"] = ActiveOdds().double_up.level_bonus;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const odds::CompareBet& b : bets) {
    list.push_back({{"c_type", b.c_type},
                    {"on", odds::sheet_text::kBetNames[static_cast<std::size_t>(b.c_type - 1)].en},
                    {"multiplier", b.multiplier},
                    {"winning_cards", b.winning_cards},
                    {"return_per_level", b.return_per_level},
                    {"pass", b.pass},
                    {"all_levels_multiple", b.all_levels_multiple},
                    {"bonus_value", b.bonus_value},
                    {"break_even_stake", b.break_even_stake}});
  }
  json["bets"] = list;
  return json;
}

}  // namespace

int RunOddsCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Must come before CompareOdds and live to the end of the function: its destructor puts the
  // previous odds back. Being built before the options are read, it also reports problems of the
  // file ahead of any usage error.
  const OddsConfigScope config(args, "compare", err);
  bool json = false;
  bool help = false;
  // An error returned here wins over --help, since the flags are looked at only afterwards.
  if (auto error = ReadOddsOptions(
          args, {ConfigOption(), FlagOption("--help", help), FlagOption("--json", json)})) {
    return WrongUsage(err, "compare", *error, kCompareUsage);
  }
  if (help) {
    out << kCompareUsage << kConfigOptionHelp;
    return 0;
  }
  const auto bets = odds::CompareOdds();
  if (json) {
    out << Json(bets).dump() << "\n";
  } else {
    PrintTable(bets, out);
  }
  return 0;
}

}  // namespace pa::cli
