/*
 * Works out the long-run return of Little Mary by calculation and prints it as tables or as one
 * JSON object. The rules of the draw and of the gamble are read first, and an error in either ends
 * the run. A chain is then built from the draw once, and evaluated for the given stakes and again
 * for each symbol alone. The gamble's figures do not depend on the stakes and are printed as they
 * were read.
 */
#include "cli/odds_little_mary_exact.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "cli/odds_printf.h"
#include "odds/little_mary_exact.h"
#include "odds/little_mary_gamble.h"

namespace pa::cli {
namespace {

// Joins the stakes with commas, in the form --stakes takes. The comma goes before each number but
// the first, which is the one case where the text is still empty.
std::string StakeText(const odds::LittleMaryStakes& stakes) {
  std::string text;
  for (std::int32_t s : stakes) {
    if (!text.empty()) text += ',';
    text += std::to_string(s);
  }
  return text;
}

// Puts one credit on a symbol and none on the others. The index starts at 0, so Alone(2) is
// 0,0,1,0,0,0,0,0 and stands for symbol 3.
odds::LittleMaryStakes Alone(std::size_t symbol) {
  odds::LittleMaryStakes stakes{};
  stakes[symbol] = 1;
  return stakes;
}

void PrintTable(const odds::LittleMaryChain& chain, const odds::LittleMaryReturn& r,
                const odds::LittleMaryGamble& gamble, std::ostream& out) {
  // The step count and the last change are printed with the figures so that a reader can judge how
  // far the iteration had settled.
  Printf(out,
         "Little Mary, exact long-run return (stationary law of the countdowns: %d steps, "
         "last change %.1e)\n",
         chain.Iterations(), chain.Residual());
  out << "stakes on symbols 1..8: " << StakeText(r.stakes) << "\n\n";
  Printf(out, "return per credit staked   %.12f\n", r.return_per_credit);
  Printf(out, "free runs                  %.6f%% of all draws\n\n", 100 * r.free_run_share);
  Printf(out, "%-10s %14s %16s\n", "result", "share of draws", "part of return");
  for (std::size_t k = 0; k < odds::kResultKinds; ++k) {
    Printf(out, "%-10s %13.6f%% %16.9f\n", odds::kResultKindNames[k], 100 * r.kind_share[k],
           r.return_by_kind[k]);
  }
  out << "\neach symbol staked alone\n";
  for (std::size_t s = 0; s < odds::kSymbols; ++s) {
    // Evaluating is repeated per symbol on the same chain, whose stationary law does not depend on
    // the stakes. The number shown is s + 1, to agree with symbols 1..8 in the heading.
    Printf(out, "  symbol %zu   %.9f\n", s + 1, chain.Evaluate(Alone(s)).return_per_credit);
  }
  out << "\nbig/small gamble (a win gambled: doubled or lost)\n";
  Printf(out, "%5s %12s %18s %14s\n", "level", "right guess", "return per credit", "reached");
  // Levels are numbered from 0 here, unlike the symbols above.
  for (std::size_t l = 0; l < gamble.levels.size(); ++l) {
    const auto& g = gamble.levels[l];
    Printf(out, "%5zu %11.2f%% %18.4f %13.6f%%\n", l, 100 * g.win_chance, g.return_per_credit,
           100 * g.reach_chance);
  }
}

// Carries the figures of PrintTable without rounding them for display, and with chances as
// fractions of 1. In "symbol_alone" and "gamble" the position in the array is the only label:
// entry 0 is symbol 1 in the first and level 0 in the second.
nlohmann::ordered_json Json(const odds::LittleMaryChain& chain, const odds::LittleMaryReturn& r,
                            const odds::LittleMaryGamble& gamble) {
  nlohmann::ordered_json json;
  json["stakes"] = r.stakes;
  json["return_per_credit"] = r.return_per_credit;
  json["free_run_share"] = r.free_run_share;
  for (std::size_t k = 0; k < odds::kResultKinds; ++k) {
    json["kinds"][odds::kResultKindKeys[k]] = {{"share", r.kind_share[k]},
                                               {"return", r.return_by_kind[k]}};
  }
  nlohmann::ordered_json alone = nlohmann::ordered_json::array();
  for (std::size_t s = 0; s < odds::kSymbols; ++s) {
    alone.push_back(chain.Evaluate(Alone(s)).return_per_credit);
  }
  json["symbol_alone"] = alone;
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const auto& g : gamble.levels) {
    levels.push_back({{"win_chance", g.win_chance},
                      {"return_per_credit", g.return_per_credit},
                      {"reach_chance", g.reach_chance}});
  }
  json["gamble"] = levels;
  json["iterations"] = chain.Iterations();
  json["residual"] = chain.Residual();
  return json;
}

}  // namespace

int PrintLittleMaryExact(const std::array<std::int32_t, 8>& stakes, bool json, std::ostream& out,
                         std::ostream& err) {
  const odds::LittleMaryDrawOrError draw = odds::ReadLittleMaryDraw();
  const odds::LittleMaryGamble gamble = odds::ReadLittleMaryGamble();
  // Both readers have run by now, but one message is enough: if both failed, the draw's error is
  // the one shown. The test must stay ahead of the chain, which is built from the draw.
  if (draw.error || gamble.error) {
    err << "pocket-arcade odds littlemary: the rules could not be read: "
        << (draw.error ? *draw.error : *gamble.error) << "\n";
    return 1;
  }
  const odds::LittleMaryChain chain(draw.draw);
  // A chain can fail to give a result even from rules that were read well, so its error is checked
  // before Evaluate is called. Both failures return 1, as the command line itself was right.
  if (chain.Error()) {
    err << "pocket-arcade odds littlemary: no exact return: " << *chain.Error() << "\n";
    return 1;
  }
  const odds::LittleMaryReturn result = chain.Evaluate(stakes);
  if (json) {
    out << Json(chain, result, gamble).dump() << "\n";
  } else {
    PrintTable(chain, result, gamble, out);
  }
  return 0;
}

}  // namespace pa::cli
