#include "cli/odds_poker_command.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/odds_option_reader.h"
#include "odds/draw_poker_exact.h"
#include "odds/parallel.h"
#include "poker/pk5_data.h"

namespace pa::cli {
namespace {

const char* const kUsage =
    "usage: pocket-arcade odds poker [--paytable P1,...,P9] [--pair-from RANK] [--threads N]\n"
    "                                [--json]\n"
    "  The exact return of one hand of the poker machine for a uniformly shuffled deck, held\n"
    "  the way that pays most on average: return per unit bet, hit frequency, variance, each\n"
    "  final hand type's probability and share of the return, and the deals by cards held.\n"
    "  --paytable P1,...,P9  pays per unit bet, pair up to royal flush (default: the machine's\n"
    "                        1,2,3,4,5,7,10,20,100)\n"
    "  --pair-from RANK      the lowest paying pair: A, 2..10, J, Q or K (default 7)\n"
    "  --threads N           worker threads, 1 to 256 (default: every core)\n"
    "  --json                print one JSON object instead of the table\n"
    "  --help                print this help\n";

struct Request {
  odds::PokerRule rule;
  std::int64_t threads = 0;
  bool json = false;
  bool help = false;
};

std::vector<OddsOption> Options(Request& request) {
  return {
      FlagOption("--help", request.help),
      FlagOption("--json", request.json),
      {"--paytable", "nine pays P1,...,P9",
       [&](const std::string& v) { return ReadPayTable("--paytable", v, request.rule.rates); }},
      {"--pair-from", "a rank",
       [&](const std::string& v) { return ReadRank("--pair-from", v, request.rule.pair_from); }},
      WholeOption("--threads", 1, odds::kMostThreads, request.threads),
  };
}

std::string TypeName(const odds::PokerRule& rule, int type) {
  if (type == 1 && rule.pair_from != odds::kMachinePairFrom) {
    return "Pair of " + RankName(rule.pair_from) + " or better";
  }
  return std::string(PK5_Data::WinType_E[static_cast<std::size_t>(type)]);
}

template <typename... Args>
void Printf(std::ostream& out, const char* format, Args... args) {
  char line[200];
  std::snprintf(line, sizeof line, format, args...);
  out << line;
}

void PrintTable(const odds::DrawPokerExact& x, std::ostream& out) {
  out << "Poker, one hand, best holds, uniformly shuffled deck (exact)\n";
  out << "paytable:";
  for (std::int32_t pay : x.rule.rates) out << ' ' << pay;
  out << "   pairs from " << RankName(x.rule.pair_from) << "\n\n";
  out << "return per unit bet   " << x.ReturnText(10) << "\n";
  Printf(out, "hit frequency         %.10f\n", x.HitFrequency());
  Printf(out, "variance              %.6f\n", x.Variance());
  Printf(out, "standard deviation    %.6f\n\n", x.StandardDeviation());
  Printf(out, "%4s  %-18s %6s %14s %14s\n", "code", "final hand", "pays", "probability",
         "return share");
  for (int t = odds::kHandTypes - 1; t >= 0; --t) {
    Printf(out, "%4d  %-18s %6lld %14.10f %13.6f%%\n", t, TypeName(x.rule, t).c_str(),
           static_cast<long long>(odds::PayOf(x.rule, t)), x.TypeProbability(t),
           100.0 * x.ReturnShare(t));
  }
  out << "\ncards held   deals\n";
  for (std::size_t k = 0; k < x.deals_by_held.size(); ++k) {
    Printf(out, "%10zu %9lld\n", k, static_cast<long long>(x.deals_by_held[k]));
  }
}

nlohmann::ordered_json ExactJson(const odds::DrawPokerExact& x) {
  nlohmann::ordered_json json;
  json["paytable"] = x.rule.rates;
  json["pair_from"] = RankName(x.rule.pair_from);
  json["deals"] = odds::kDealCount;
  json["return"] = x.ReturnText(10);
  json["return_value"] = x.Return();
  json["hit_frequency"] = x.HitFrequency();
  json["variance"] = x.Variance();
  json["standard_deviation"] = x.StandardDeviation();
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  for (int t = 0; t < odds::kHandTypes; ++t) {
    types.push_back({{"code", t},
                     {"name", TypeName(x.rule, t)},
                     {"pays", odds::PayOf(x.rule, t)},
                     {"probability", x.TypeProbability(t)},
                     {"return_share", x.ReturnShare(t)}});
  }
  json["types"] = types;
  json["deals_by_held"] = x.deals_by_held;
  return json;
}

}  // namespace

int RunOddsPoker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Request request;
  if (auto error = ReadOddsOptions(args, Options(request))) {
    return WrongUsage(err, "poker", *error, kUsage);
  }
  if (request.help) {
    out << kUsage;
    return 0;
  }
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
