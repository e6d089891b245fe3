/*
 * Runs the littlemary workbench command, which prints either the exact return for a set of stakes
 * or the outcome of a simulation beside the stated chances. Parse turns the words into a
 * LittleMaryRequest, and the first wrong word ends the run with status 2. A simulation makes two
 * passes from one seed: Simulate tallies bare result draws, then PlayLittleMaryRounds plays the
 * stakes. Both results go to the table printers or into one JSON object. The config scope is
 * opened first and lasts until the return, so parsing, simulating and printing all run inside it.
 */
#include "cli/odds_little_mary_command.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <random>

#include "cli/odds_config_option.h"
#include "cli/odds_interval_json.h"
#include "cli/odds_little_mary_exact.h"
#include "cli/odds_option_reader.h"
#include "cli/odds_printf.h"
#include "cli/options.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_odds.h"
#include "odds/little_mary_rounds.h"
#include "odds/simulation_records.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/terminal_text.h"
#include "shell/odds_config.h"

namespace pa::cli {
namespace {

constexpr std::int64_t kDefaultDraws = 1'000'000;
// The usage text spells out this limit and the default above in digits, so a change here needs the
// same change there.
constexpr std::int64_t kMostDraws = 1'000'000'000;

const char* const kLittleMaryUsage =
    "usage: pocket-arcade odds littlemary [--draws N] [--seed S] [--stakes S1,...,S8] [--json]\n"
    "       pocket-arcade odds littlemary --exact [--stakes S1,...,S8] [--json]\n"
    "  Simulates Little Mary result draws and compares them with the stated chances, then\n"
    "  plays as many rounds on the stakes for the return per credit with a 95% interval.\n"
    "  --exact     instead, the exact long-run return for the stakes (and each symbol alone),\n"
    "              split by result, and the big/small gamble per streak level\n"
    "  --stakes S1,...,S8  credits on symbols 1..8, 0 to 99 each (default 1 on every one)\n"
    "  --draws N   how many draws, 1 to 1000000000 (default 1000000)\n"
    "  --seed S    seed of the random source, 0 to 18446744073709551615 (default: random;\n"
    "              the seed used is printed, so a run can be repeated)\n"
    "  --json      print one JSON object instead of the table\n";

// The defaults describe a run without options: a simulation with one credit on each symbol,
// printed as tables.
struct LittleMaryRequest {
  std::int64_t draws = kDefaultDraws;
  // Empty means that no seed was given, which keeps 0 usable as a seed of its own.
  std::optional<std::uint64_t> seed;
  bool json = false;
  bool help = false;
  bool exact = false;
  std::array<std::int32_t, 8> stakes = {1, 1, 1, 1, 1, 1, 1, 1};
};

// Returns the message for a wrong or absent value, or nothing once number is set. A null value
// means the option was the last word. For example, "--draws 0" gives "--draws needs a whole number
// from 1 to 1000000000, not '0'".
std::optional<std::string> ParseNumber(const std::string& name, const std::string* value,
                                       std::int64_t lo, std::int64_t hi, std::int64_t& number) {
  const std::string range =
      "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  if (value == nullptr) return name + " needs " + range;
  if (!ParseWholeNumber(*value, lo, hi, number)) {
    return name + " needs " + range + ", not '" + *value + "'";
  }
  return std::nullopt;
}

// Stops at the first wrong word and may leave request partly filled, so the caller must not use it
// after an error. A repeated option overwrites the earlier one. --help does not end the loop, so a
// wrong word after it is still reported.
std::optional<std::string> Parse(const std::vector<std::string>& args, LittleMaryRequest& request) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Only looks ahead. A branch that takes the value must also advance i, or the value would be
    // read again as a word of its own.
    const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
    std::int64_t number = 0;
    if (word == "--help") {
      request.help = true;
    } else if (word == "--json") {
      request.json = true;
    } else if (word == "--config") {
      if (value == nullptr) return "--config needs a file";
      ++i;  // applied by OddsConfigScope
    } else if (word == "--exact") {
      request.exact = true;
    } else if (word == "--stakes") {
      if (value == nullptr) return "--stakes needs eight stakes";
      if (auto error = ReadStakes(word, *value, request.stakes)) return error;
      ++i;
    } else if (word == "--draws") {
      if (auto error = ParseNumber(word, value, 1, kMostDraws, number)) return error;
      request.draws = number;
      ++i;
    } else if (word == "--seed") {
      // Seeds span the full unsigned 64-bit range, which the signed limits of ParseNumber cannot
      // express, so they have their own parser.
      std::uint64_t seed = 0;
      if (value == nullptr || !ParseSeed(*value, seed)) {
        return std::string(kSeedNeeds) + (value ? ", not '" + *value + "'" : "");
      }
      request.seed = seed;
      ++i;
    } else {
      // compare clamps the length, so an empty or one-character word is merely unequal here and
      // falls through to the second message.
      if (word.compare(0, 2, "--") == 0) return "unknown option " + word;
      return "unexpected argument '" + word + "'";
    }
  }
  return std::nullopt;
}

const LittleMaryOdds& Odds() { return ActiveOdds().little_mary; }

// Joins two 32-bit values from the random device, one as the upper half and one as the lower half
// of the seed.
std::uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// The lamp indexes both tables and must lie from 0 to kLampCount - 1. Type 8 is the bar and
// anything above it "once more", so that test comes first; type 3 with a zero in F_Type_B becomes
// "small 3".
std::string LampKind(int lamp) {
  const std::int32_t type = MaLiData01::F_Type_A[static_cast<std::size_t>(lamp)];
  const bool big = MaLiData01::F_Type_B[static_cast<std::size_t>(lamp)] != 0;
  if (type > 8) return "once more";
  if (type == 8) return big ? "big bar" : "small bar";
  return (big ? "big " : "small ") + std::to_string(type);
}

// A whole of 0 gives 0 instead of a division by zero. This does happen: with --draws 1 and a
// result that is not ordinary, the lamp table divides by an ordinary count of 0.
double Percent(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// The two tables have different bases: the first takes shares of all draws, the second shares of
// the ordinary results. The limits in the closing lines are read from the active odds at the time
// of printing.
void PrintTable(const ResultDrawCounts& c, std::uint64_t seed, std::ostream& out) {
  using S = MaLiStatedOdds;
  // The casts match %lld and %llu, because the 64-bit integer types are not long long on every
  // platform.
  Printf(out, "Little Mary result draws: %lld (seed %llu)\n\n", static_cast<long long>(c.draws),
         static_cast<unsigned long long>(seed));
  Printf(out, "%-10s %12s %10s %10s\n", "result", "count", "observed", "stated*");
  const struct {
    const char* name;
    std::int64_t count;
    double stated;
  } results[] = {{"big bar", c.big_bars, S::kBigBarPercent},
                 {"small bar", c.small_bars, S::kSmallBarPercent},
                 {"train", c.trains, S::kTrainPercent},
                 {"ordinary", c.ordinary, S::kOrdinaryPercent}};
  for (const auto& r : results) {
    // The observed share is worked out here, while the stated figure is already a percentage and
    // is printed as it stands.
    Printf(out, "%-10s %12lld %9.2f%% %9.2f%%\n", r.name, static_cast<long long>(r.count),
           Percent(r.count, c.draws), r.stated);
  }
  out << "* with no countdown forcing a result; the countdowns force a big bar, a small bar\n"
         "  and a train at bounded intervals, so those come up more often than stated.\n\n";

  Printf(out, "%4s %-10s %12s %12s %10s %10s\n", "lamp", "kind", "all draws", "ordinary",
         "observed", "stated");
  for (int lamp = 0; lamp < MaLiData01::kLampCount; ++lamp) {
    const auto i = static_cast<std::size_t>(lamp);
    Printf(out, "%4d %-10s %12lld %12lld %9.2f%% %9.2f%%\n", lamp, LampKind(lamp).c_str(),
           static_cast<long long>(c.lamps_all[i]), static_cast<long long>(c.lamps_ordinary[i]),
           Percent(c.lamps_ordinary[i], c.ordinary), S::kOrdinaryLampPercent[i]);
  }
  out << "(observed and stated: shares of the ordinary results)\n\n";

  Printf(out, "longest run between big bars:   %lld draws (at most %d)\n",
         static_cast<long long>(c.longest_between_big_bars), Odds().big_bar_countdown.hi);
  Printf(out, "longest run between small bars: %lld draws that were no big bar (at most %d)\n",
         static_cast<long long>(c.longest_between_small_bars), Odds().small_bar_countdown.hi);
  Printf(out, "longest run between trains:     %lld ordinary results (at most %d)\n",
         static_cast<long long>(c.longest_ordinary_between_trains), Odds().train_countdown.hi);
}

// The shares arrive as fractions and are scaled here, so 0.0125 prints as 1.2500%. The return per
// credit stays a plain ratio.
void PrintRounds(const odds::LittleMaryRounds& r, std::ostream& out) {
  out << "\nrounds on stakes";
  for (std::int32_t s : r.stakes) out << ' ' << s;
  Printf(out, ": %lld (seed %llu), %lld draws of which %lld free runs\n",
         static_cast<long long>(r.rounds), static_cast<unsigned long long>(r.seed),
         static_cast<long long>(r.draws), static_cast<long long>(r.free_runs));
  Printf(out, "return per credit staked  %.6f   95%% interval %.6f .. %.6f (batch means)\n",
         r.return_per_credit.mean, r.return_per_credit.low, r.return_per_credit.high);
  Printf(out, "%-10s %10s %24s\n", "result", "share", "95% interval");
  for (std::size_t k = 0; k < odds::kResultKinds; ++k) {
    const odds::Interval& share = r.kind_share[k];
    Printf(out, "%-10s %9.4f%%  %9.4f%% .. %9.4f%%\n", odds::kResultKindNames[k], 100 * share.mean,
           100 * share.low, 100 * share.high);
  }
}

// Shares stay fractions here, unlike in the table. The seed is left to PrintJson, which writes it
// once for both passes.
nlohmann::ordered_json RoundsJson(const odds::LittleMaryRounds& r) {
  nlohmann::ordered_json json;
  json["stakes"] = r.stakes;
  json["rounds"] = r.rounds;
  json["draws"] = r.draws;
  json["free_runs"] = r.free_runs;
  json["return_per_credit"] = IntervalJson(r.return_per_credit);
  for (std::size_t k = 0; k < odds::kResultKinds; ++k) {
    // The first access turns the missing "kind_share" entry into an object, so it needs no setup.
    json["kind_share"][odds::kResultKindKeys[k]] = IntervalJson(r.kind_share[k]);
  }
  return json;
}

// Writes a single line. The outer "draws" belongs to the tally, while the one inside "rounds"
// counts the draws of the played rounds, free runs among them.
void PrintJson(const ResultDrawCounts& c, const odds::LittleMaryRounds& rounds, std::uint64_t seed,
               std::ostream& out) {
  nlohmann::ordered_json json;
  json["seed"] = seed;
  json["draws"] = c.draws;
  json["big_bar"] = c.big_bars;
  json["small_bar"] = c.small_bars;
  json["train"] = c.trains;
  json["ordinary"] = c.ordinary;
  json["lamps_all"] = c.lamps_all;
  json["lamps_ordinary"] = c.lamps_ordinary;
  json["longest_between_big_bars"] = c.longest_between_big_bars;
  json["longest_between_small_bars"] = c.longest_between_small_bars;
  json["longest_ordinary_between_trains"] = c.longest_ordinary_between_trains;
  json["rounds"] = RoundsJson(rounds);
  out << json.dump() << "\n";
}

// TallyResultDraws is given only a count; the random source and the store reach it through the
// services installed here. The order of the locals matters: the services hold pointers to random
// and store, so they are declared later and destroyed earlier.
ResultDrawCounts Simulate(std::int64_t draws, std::uint64_t seed) {
  Pcg32Random random(seed);
  SettingsStore store;  // in memory: a simulation never touches the player's settings
  ScopedServices services({nullptr, &random, &store});
  const odds::SimulationRecords records;
  return TallyResultDraws(draws);
}

}  // namespace

// Returns 0 after help or a simulation, 2 for a wrong command line, and otherwise the status of
// the exact report.
int RunOddsLittleMary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OddsConfigScope config(args, "littlemary", err);
  LittleMaryRequest request;
  if (auto error = Parse(args, request)) {
    // The message can quote the user's words, so it is escaped before it reaches the terminal.
    err << "pocket-arcade odds littlemary: " << EscapeForTerminal(*error) << "\n"
        << kLittleMaryUsage << kConfigOptionHelp;
    return 2;
  }
  if (request.help) {
    out << kLittleMaryUsage << kConfigOptionHelp;
    return 0;
  }
  // The exact report takes only the stakes and the format; --draws and --seed are still checked by
  // Parse but have no effect.
  if (request.exact) return PrintLittleMaryExact(request.stakes, request.json, out, err);
  const std::uint64_t seed = request.seed ? *request.seed : FreshSeed();
  const ResultDrawCounts counts = Simulate(request.draws, seed);
  // The draw count serves as the number of rounds too, so a default run makes 1000000 draws and
  // then plays 1000000 rounds.
  const odds::LittleMaryRounds rounds =
      odds::PlayLittleMaryRounds(request.stakes, request.draws, seed);
  if (request.json) {
    PrintJson(counts, rounds, seed, out);
  } else {
    PrintTable(counts, seed, out);
    PrintRounds(rounds, out);
  }
  return 0;
}

}  // namespace pa::cli
