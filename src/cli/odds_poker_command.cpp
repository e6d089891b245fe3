/*
 * Reports the return of the poker machine with best holds, either solved exactly or estimated by
 * playing rounds. PokerOptions ties each option to a field of a PokerRequest, ReadOddsOptions
 * fills it, and a round count above 0 selects the simulation. Each way ends in one result object,
 * which a table printer or a JSON builder turns into output. Both ways take the same paying rule,
 * so their figures can be compared for one paytable.
 */
#include "cli/odds_poker_command.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/odds_config_option.h"
#include "cli/odds_interval_json.h"
#include "cli/odds_option_reader.h"
#include "cli/odds_printf.h"
#include "odds/draw_poker_exact.h"
#include "odds/parallel.h"
#include "odds/poker_simulation.h"
#include "poker/pk5_data.h"

namespace pa::cli {
namespace {

const char* const kPokerUsage =
    "usage: pocket-arcade odds poker [--paytable P1,...,P9] [--pair-from RANK] [--threads N]\n"
    "                                [--json]\n"
    "       pocket-arcade odds poker --simulate N [--hands K] [--seed S] [--threads N] [...]\n"
    "  The exact return of one hand of the poker machine for a uniformly shuffled deck, held\n"
    "  the way that pays most on average: return per unit bet, hit frequency, variance, each\n"
    "  final hand type's probability and share of the return, and the deals by cards held.\n"
    "  --paytable P1,...,P9  pays per unit bet, pair up to royal flush (default: the machine's\n"
    "                        1,2,3,4,5,7,10,20,100)\n"
    "  --pair-from RANK      the lowest paying pair: A, 2..10, J, Q or K (default 7)\n"
    "  --simulate N          instead, play N rounds (1 to 10^12) of the machine's own deal\n"
    "                        (its steered shuffle, counters and thresholds) with the best\n"
    "                        holds: return per hand with a 95% interval, plants, final hands\n"
    "  --plain               simulate a plain shuffle: no plant ever fires\n"
    "  --hands K             hands a round in the simulation, 1 to 5 (default 1)\n"
    "  --seed S              seed of the simulation, 0 or more (default 1); a seed and a\n"
    "                        number of threads always give the same figures\n"
    "  --threads N           workers, 1 to 256 (default: every core)\n"
    "  --json                print one JSON object instead of the table\n"
    "  --help                print this help\n";

// Passed to HandTypeName by both tables and both JSON builders, so a hand type has the same name
// in each.
constexpr int kPokerEnglish = 1;
// The usage text gives this limit as 10^12 and has to follow any change.
constexpr std::int64_t kMostRounds = 1'000'000'000'000;

// The numbers are 64 bits wide because WholeOption writes to such a target; Simulate and
// RunOddsPoker narrow them where needed.
struct PokerRequest {
  odds::PokerRule rule;
  // 0 cannot be typed, as the option starts at 1, so it stands for "not given".
  std::int64_t threads = 0;
  std::int64_t simulate = 0;  // rounds; 0: the exact figures
  std::int64_t hands = 1;
  std::int64_t seed = 1;
  bool plain = false;
  bool json = false;
  bool help = false;
};

// The entries refer to the fields of request, so it must outlive the returned table. The ranges
// set here also protect later casts: hands is at most 5 and threads at most kMostThreads, so both
// fit an int.
std::vector<OddsOption> PokerOptions(PokerRequest& request) {
  std::vector<OddsOption> options = {
      ConfigOption(),
      FlagOption("--help", request.help),
      FlagOption("--json", request.json),
      WholeOption("--threads", 1, odds::kMostThreads, request.threads),
      WholeOption("--simulate", 1, kMostRounds, request.simulate),
      WholeOption("--hands", 1, 5, request.hands),
      FlagOption("--plain", request.plain),
      WholeOption("--seed", 0, std::numeric_limits<std::int64_t>::max(), request.seed),
  };
  AddPokerRuleOptions(request.rule, options);
  return options;
}

// Hand types run from the highest code down, whereas ExactJson lists them from 0 up. Probabilities
// are printed as fractions, but the return share as a percentage.
void PrintTable(const odds::DrawPokerExact& x, std::ostream& out) {
  out << "Poker, one hand, best holds, uniformly shuffled deck (exact)\n";
  out << "paytable:";
  for (std::int32_t pay : x.rule.rates) out << ' ' << pay;
  out << "   pairs from " << odds::RankName(x.rule.pair_from) << "\n\n";
  out << "return per unit bet   " << x.ReturnText(10) << "\n";
  Printf(out, "hit frequency         %.10f\n", x.HitFrequency());
  Printf(out, "variance              %.6f\n", x.Variance());
  Printf(out, "standard deviation    %.6f\n\n", x.StandardDeviation());
  Printf(out, "%4s  %-18s %6s %14s %14s\n", "code", "final hand", "pays", "probability",
         "return share");
  for (int t = odds::kHandTypes - 1; t >= 0; --t) {
    // The last column is 13 wide plus the percent sign, which lines it up with the 14 of its
    // heading. The simulation tables use 11 plus 1 under 12 in the same way.
    Printf(out, "%4d  %-18s %6lld %14.10f %13.6f%%\n", t,
           odds::HandTypeName(x.rule, t, kPokerEnglish).c_str(),
           static_cast<long long>(odds::PayOf(x.rule, t)), x.TypeProbability(t),
           100.0 * x.ReturnShare(t));
  }
  out << "\ncards held   deals\n";
  // The index is the number of cards held, so the first row counts the deals where all cards are
  // thrown away.
  for (std::size_t k = 0; k < x.deals_by_held.size(); ++k) {
    Printf(out, "%10zu %9lld\n", k, static_cast<long long>(x.deals_by_held[k]));
  }
}

// The return appears twice: "return" as ReturnText writes it and "return_value" as the plain
// number. Shares are left as fractions, so "return_share" is a hundredth of the figure in the
// table.
nlohmann::ordered_json ExactJson(const odds::DrawPokerExact& x) {
  nlohmann::ordered_json json;
  json["paytable"] = x.rule.rates;
  json["pair_from"] = odds::RankName(x.rule.pair_from);
  json["deals"] = odds::kDealCount;
  json["return"] = x.ReturnText(10);
  json["return_value"] = x.Return();
  json["hit_frequency"] = x.HitFrequency();
  json["variance"] = x.Variance();
  json["standard_deviation"] = x.StandardDeviation();
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  for (int t = 0; t < odds::kHandTypes; ++t) {
    // A list made up of pairs that each start with a string becomes a JSON object, so each hand
    // type is one object in the array.
    types.push_back({{"code", t},
                     {"name", odds::HandTypeName(x.rule, t, kPokerEnglish)},
                     {"pays", odds::PayOf(x.rule, t)},
                     {"probability", x.TypeProbability(t)},
                     {"return_share", x.ReturnShare(t)}});
  }
  json["types"] = types;
  json["deals_by_held"] = x.deals_by_held;
  return json;
}

// Gives a fraction, which the callers multiply by 100: 3 of 200 is 0.015 and prints as 1.5%. A
// whole of 0 gives 0 instead of dividing by it.
double Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// Indexed by plant number, so the order must match the plants counters. The names are also the
// keys in the JSON output, and renaming one changes that format. A name left out would be a null
// pointer when printed.
constexpr std::array<const char*, odds::kPlants> kPlantNames = {"flush", "straight", "high pair"};

// Plants are shares of the rounds and final hands are shares of the hands, so the two tables have
// different bases when a round has more than one hand.
void PrintSimulation(const odds::PokerSimulation& s, std::ostream& out) {
  const auto& r = s.request;
  out << "Poker, " << (r.steering ? "the machine's own deal" : "a plain shuffle")
      << ", best holds (simulated)\n";
  Printf(out, "rounds %lld, %d hand(s) a round, seed %llu, %d worker(s)\n",
         static_cast<long long>(s.rounds), r.hands, static_cast<unsigned long long>(r.seed),
         r.threads);
  out << "paytable:";
  for (std::int32_t pay : r.rule.rates) out << ' ' << pay;
  out << "   pairs from " << odds::RankName(r.rule.pair_from) << "\n\n";
  Printf(out, "return per hand   %.6f   95%% interval %.6f .. %.6f (batch means)\n\n",
         s.return_per_hand.mean, s.return_per_hand.low, s.return_per_hand.high);
  Printf(out, "%-10s %14s %12s\n", "plant", "rounds", "share");
  for (int p = 0; p < odds::kPlants; ++p) {
    Printf(out, "%-10s %14lld %11.6f%%\n", kPlantNames[static_cast<std::size_t>(p)],
           static_cast<long long>(s.plants[static_cast<std::size_t>(p)]),
           100.0 * Share(s.plants[static_cast<std::size_t>(p)], s.rounds));
  }
  Printf(out, "\n%4s  %-22s %14s %12s\n", "code", "final hand", "hands", "share");
  for (int t = odds::kHandTypes - 1; t >= 0; --t) {
    const std::int64_t n = s.final_type[static_cast<std::size_t>(t)];
    Printf(out, "%4d  %-22s %14lld %11.6f%%\n", t,
           odds::HandTypeName(r.rule, t, kPokerEnglish).c_str(), static_cast<long long>(n),
           100.0 * Share(n, s.hands));
  }
}

// Both seed and threads are written, because the figures repeat only when both are the same.
nlohmann::ordered_json SimulationJson(const odds::PokerSimulation& s) {
  const auto& r = s.request;
  nlohmann::ordered_json json;
  json["paytable"] = r.rule.rates;
  json["pair_from"] = odds::RankName(r.rule.pair_from);
  json["rounds"] = s.rounds;
  json["hands_per_round"] = r.hands;
  json["hands"] = s.hands;
  json["seed"] = r.seed;
  json["threads"] = r.threads;
  json["steering"] = r.steering;
  json["return_per_hand"] = IntervalJson(s.return_per_hand);
  nlohmann::ordered_json plants;
  for (int p = 0; p < odds::kPlants; ++p)
    plants[kPlantNames[static_cast<std::size_t>(p)]] = s.plants[static_cast<std::size_t>(p)];
  json["plants"] = plants;
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  for (int t = 0; t < odds::kHandTypes; ++t) {
    types.push_back({{"code", t},
                     {"name", odds::HandTypeName(r.rule, t, kPokerEnglish)},
                     {"hands", s.final_type[static_cast<std::size_t>(t)]}});
  }
  json["types"] = types;
  return json;
}

// Translates the command's request into the simulation's own. The casts lose nothing because
// PokerOptions has limited the ranges, and --plain is turned round into steering.
int Simulate(const PokerRequest& request, std::ostream& out) {
  odds::PokerSimulationRequest ask;
  ask.rule = request.rule;
  ask.rounds = request.simulate;
  ask.hands = static_cast<int>(request.hands);
  ask.seed = static_cast<std::uint64_t>(request.seed);
  ask.threads = static_cast<int>(request.threads);
  ask.steering = !request.plain;
  const odds::PokerSimulation simulation = odds::SimulatePoker(ask);
  if (request.json) {
    out << SimulationJson(simulation).dump() << "\n";
  } else {
    PrintSimulation(simulation, out);
  }
  return 0;
}

}  // namespace

// Returns 2 for a wrong command line and 0 otherwise.
int RunOddsPoker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Opened before the options are read and kept to the end, so the figures are worked out and
  // printed within its lifetime.
  const OddsConfigScope config(args, "poker", err);
  PokerRequest request;
  // The option table is a temporary that lasts just for this call, but its callbacks write into
  // request, which stays. No handler for loose words is passed, so a word that is not an option is
  // an error.
  if (auto error = ReadOddsOptions(args, PokerOptions(request))) {
    return WrongUsage(err, "poker", *error, kPokerUsage);
  }
  if (request.help) {
    out << kPokerUsage << kConfigOptionHelp;
    return 0;
  }
  // Without --simulate the count is still 0 and the exact solver runs; --hands, --seed and --plain
  // are then accepted but have no effect.
  if (request.simulate > 0) return Simulate(request, out);
  const odds::DrawPokerExact exact =
      odds::SolveDrawPoker(request.rule, static_cast<int>(request.threads));
  if (request.json) {
    out << ExactJson(exact).dump() << "\n";
  } else {
    PrintTable(exact, out);
  }
  return 0;
}

}  // namespace pa::cli
