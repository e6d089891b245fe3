/*
 * Works out what each way of holding cards from one five-card deal is worth and prints the holds
 * as tables or JSON. The words of the command line fill a HoldRequest, with the cards checked one
 * by one as they are read and counted at the end. A HoldAdvisor built from the request's rule then
 * values the deal, and both printers show the holds in the order it returns them. A hold is a
 * number whose bit i says that card i of the deal is kept.
 */
#include "cli/odds_hold_command.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/odds_config_option.h"
#include "cli/odds_option_reader.h"
#include "cli/odds_printf.h"
#include "odds/card_text.h"
#include "odds/exact_decimal.h"
#include "odds/hold_values.h"

namespace pa::cli {
namespace {

const char* const kHoldUsage =
    "usage: pocket-arcade odds hold CARD CARD CARD CARD CARD [--paytable P1,...,P9]\n"
    "                               [--pair-from RANK] [--json]\n"
    "  The exact expected pay per unit bet of each of the 32 holds of one deal, best first,\n"
    "  the draws coming from the 47 unseen cards of a uniformly shuffled deck, and the chance\n"
    "  of each final hand for the best three holds.\n"
    "  CARD                  a rank (A, 2..9, T or 10, J, Q, K) and a suit (s, h, d, c), such\n"
    "                        as Jh or 7d; five different cards\n"
    "  --paytable P1,...,P9  pays per unit bet, pair up to royal flush (default: the machine's)\n"
    "  --pair-from RANK      the lowest paying pair: A, 2..10, J, Q or K (default 7)\n"
    "  --json                print one JSON object instead of the table\n"
    "  --help                print this help\n";

constexpr int kHoldEnglish = 1;
constexpr int kDecimals = 10;
// The detail table reads this many entries from the front of the values without checking, so it
// must not exceed the number of holds.
constexpr std::size_t kHoldsDetailed = 3;

// Collects what the command line asks for; the option entries write straight into it, so it has to
// outlive them.
struct HoldRequest {
  odds::PokerRule rule;
  std::vector<int> cards;
  bool json = false;
  bool help = false;
};

std::vector<OddsOption> HoldOptions(HoldRequest& request) {
  std::vector<OddsOption> options = {
      ConfigOption(),
      FlagOption("--help", request.help),
      FlagOption("--json", request.json),
  };
  AddPokerRuleOptions(request.rule, options);
  return options;
}

std::optional<std::string> ReadCard(const std::string& word, std::vector<int>& cards) {
  const std::optional<int> card = odds::ParseCard(word);
  if (!card) {
    return "'" + word + "' is not a card: a rank A, 2..9, T, J, Q or K and a suit s, h, d or c";
  }
  // Cards are compared after parsing, so "Th" and "10h" count as the same card.
  if (std::find(cards.begin(), cards.end(), *card) != cards.end()) {
    return odds::CardText(*card) + " is given twice: a deal has five different cards";
  }
  // More than five cards are accepted at this point; RunOddsHold checks the number once all words
  // are read.
  cards.push_back(*card);
  return std::nullopt;
}

// "Jh Jd -- 7d 7h": the deal with the cards thrown away as "--".
std::string HoldText(const std::array<int, 5>& deal, int hold) {
  std::string text;
  for (std::size_t i = 0; i < deal.size(); ++i) {
    if (i > 0) text += ' ';
    // The lowest bit belongs to the first card: hold 5, binary 00101, keeps the first and third,
    // so Jh Jd 3s 7d 7h becomes "Jh -- 3s -- --".
    text += (hold >> i) & 1 ? odds::CardText(deal[i]) : "--";
  }
  return text;
}

// The highest hold number, 31, has all five bits set, so no card is replaced by dashes.
std::string DealText(const std::array<int, 5>& deal) { return HoldText(deal, odds::kHolds - 1); }

// Divides the draws that end in this hand type by all draws of the hold: 9 out of 47 is
// 0.1914893617 to ten places.
std::string ChanceText(const odds::HoldValue& value, int type) {
  return odds::DecimalText(value.final_types[static_cast<std::size_t>(type)], value.draws,
                           kDecimals);
}

void PrintTable(const odds::PokerRule& rule, const std::array<int, 5>& deal,
                const odds::HoldValues& values, std::ostream& out) {
  out << "Poker, the 32 holds of " << DealText(deal) << ", draws from a uniform deck (exact)\n";
  out << "paytable:";
  for (std::int32_t pay : rule.rates) out << ' ' << pay;
  out << "   pairs from " << odds::RankName(rule.pair_from) << "\n\n";
  Printf(out, "%4s  %-14s  %14s  %s\n", "rank", "hold", "expected pay", "exact");
  // The rank is just the position in values plus one; nothing is sorted here, so the printout
  // relies on the best hold coming first.
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The temporary strings last until the call is finished, which is as long as their c_str()
    // pointers are needed.
    Printf(out, "%4zu  %-14s  %14s  %s\n", i + 1, HoldText(deal, values[i].hold).c_str(),
           values[i].ValueText(kDecimals).c_str(), values[i].FractionText().c_str());
  }
  out << "\nchance of each final hand, best " << kHoldsDetailed << " holds\n";
  Printf(out, "%4s  %-18s %6s", "code", "final hand", "pays");
  for (std::size_t i = 0; i < kHoldsDetailed; ++i)
    Printf(out, "  %14s", HoldText(deal, values[i].hold).c_str());
  out << "\n";
  // Runs from the highest type code down to 0, the reverse of the JSON list. The counter is signed
  // so that it can drop below 0 and end the loop.
  for (int t = odds::kHandTypes - 1; t >= 0; --t) {
    Printf(out, "%4d  %-18s %6lld", t, odds::HandTypeName(rule, t, kHoldEnglish).c_str(),
           static_cast<long long>(odds::PayOf(rule, t)));
    for (std::size_t i = 0; i < kHoldsDetailed; ++i)
      Printf(out, "  %14s", ChanceText(values[i], t).c_str());
    out << "\n";
  }
}

nlohmann::ordered_json Json(const odds::PokerRule& rule, const std::array<int, 5>& deal,
                            const odds::HoldValues& values) {
  nlohmann::ordered_json json;
  json["deal"] = nlohmann::ordered_json::array();
  for (int card : deal) json["deal"].push_back(odds::CardText(card));
  json["paytable"] = rule.rates;
  json["pair_from"] = odds::RankName(rule.pair_from);
  nlohmann::ordered_json holds = nlohmann::ordered_json::array();
  for (const odds::HoldValue& value : values) {
    // Starting from an explicit array makes hold 0, which keeps nothing, come out as [] and not as
    // null.
    nlohmann::ordered_json held = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < deal.size(); ++i) {
      if ((value.hold >> i) & 1) held.push_back(odds::CardText(deal[i]));
    }
    nlohmann::ordered_json types = nlohmann::ordered_json::array();
    for (int t = 0; t < odds::kHandTypes; ++t) {
      types.push_back({{"code", t},
                       {"name", odds::HandTypeName(rule, t, kHoldEnglish)},
                       {"draws", value.final_types[static_cast<std::size_t>(t)]},
                       {"chance", ChanceText(value, t)}});
    }
    // The value is given as decimal text, as a number and as a fraction, so a reader can choose
    // between convenience and exactness. The chances above are text as well.
    holds.push_back({{"hold", value.hold},
                     {"held", held},
                     {"value", value.ValueText(kDecimals)},
                     {"value_number", value.Value()},
                     {"fraction", value.FractionText()},
                     {"pay", value.pay},
                     {"draws", value.draws},
                     {"types", types}});
  }
  json["holds"] = holds;
  return json;
}

}  // namespace

int RunOddsHold(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Comes first so that everything below, from the request's default rule onwards, runs with the
  // chosen odds active.
  const OddsConfigScope config(args, "hold", err);
  HoldRequest request;
  const auto card = [&](const std::string& word) { return ReadCard(word, request.cards); };
  if (auto error = ReadOddsOptions(args, HoldOptions(request), card)) {
    return WrongUsage(err, "hold", *error, kHoldUsage);
  }
  // Answered before the cards are counted, so --help works without a deal.
  if (request.help) {
    out << kHoldUsage << kConfigOptionHelp;
    return 0;
  }
  // Guards the copy below: deal has room for five cards, a sixth would be written past its end,
  // and too few would leave places unset.
  if (request.cards.size() != odds::kHandCards) {
    return WrongUsage(err, "hold", "needs five cards, not " + std::to_string(request.cards.size()),
                      kHoldUsage);
  }
  std::array<int, 5> deal;
  std::copy(request.cards.begin(), request.cards.end(), deal.begin());
  const odds::HoldAdvisor advisor(request.rule);
  // The result is dereferenced without a test; by now the deal is known to be five different cards
  // that ParseCard accepted.
  const odds::HoldValues values = *advisor.ValuesOf(deal);
  if (request.json) {
    out << Json(request.rule, deal, values).dump() << "\n";
  } else {
    PrintTable(request.rule, deal, values, out);
  }
  return 0;
}

}  // namespace pa::cli
