/*
 * Saves an unfinished poker round as text and decides whether a saved one can be taken up again.
 * Reading goes from the outside in: JSON syntax, flow name, round, optional double-up, then
 * whether these fit together. FlowFault checks the round against its flow and the paytable, and
 * StakedCompareFault checks that a double-up is there exactly when the flow allows or needs one.
 * The first fault ends the reading with a reason and no round.
 */
#include "poker/stored_poker_round.h"

#include <nlohmann/json.hpp>

#include "poker/pk5_round_rules.h"
#include "poker/poker_round_json.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

StoredPokerRoundOrError Fault(std::string why) { return {std::nullopt, std::move(why)}; }

// What keeps the round from being taken up in its flow; nothing when it can be.
std::optional<std::string> FlowFault(const StoredPokerRound& stored, const PayTable& rates) {
  const PokerRound& round = stored.round;
  if (RoundStake(round) <= 0) return "no stake was taken";
  switch (stored.flow) {
    case Pk5Flow::kSendCard:
      // The deal is taken up from its start, so no card may have been sent yet.
      if (round.Send_inx != 0) return "a deal that has begun dealing";
      return std::nullopt;
    case Pk5Flow::kChange01:
      // The draw needs a full hand on the table, which takes five cards from the deck.
      if (round.Send_inx < 5) return "a draw before the deal was done";
      return std::nullopt;
    case Pk5Flow::kWaitShowWin:
    case Pk5Flow::kCompareOk:
      // The win is worked out again from the hand types and the bet, so a stored WinScore of 500
      // is refused where the paytable gives 50.
      if (round.WinScore <= 0 || round.WinScore != RoundWin(rates, round.WinType, round.TotalBet))
        return "a win of " + std::to_string(round.WinScore) + " the paytable does not pay";
      return std::nullopt;
    default:
      return "the flow " + std::string(StateName(stored.flow)) + " fixes no outcome";
  }
}

// What keeps the double-up beside the round from being taken up; nothing when it can be.
std::optional<std::string> StakedCompareFault(const StoredPokerRound& stored) {
  switch (stored.flow) {
    case Pk5Flow::kWaitShowWin:
      if (!stored.compare) return std::nullopt;
      // The double-up's first stake is the poker win, so WinScore goes along for comparison.
      return OpenCompareFault(*stored.compare, stored.round.WinScore);
    case Pk5Flow::kCompareOk:
      if (!stored.compare) return "a double-up handed back that is not there";
      return std::nullopt;
    default:
      if (stored.compare) return "a double-up beside a round with no win to stake";
      return std::nullopt;
  }
}

}  // namespace

// At kCompareOk the double-up is read without a test, so the round must have one, as
// StakedCompareFault demands of rounds read from text. A judged win of 100 with no double-up gives
// 100; a round still at the deal or the draw gives 0.
std::int64_t KeptWin(const StoredPokerRound& stored) {
  if (stored.flow == Pk5Flow::kCompareOk) return stored.compare->stake;
  if (stored.flow != Pk5Flow::kWaitShowWin) return 0;
  if (!stored.compare) return stored.round.WinScore;
  return SettledCompareStake(stored.compare->round, stored.compare->stake);
}

std::string StoredPokerRoundText(const StoredPokerRound& stored) {
  OrderedJson doc = OrderedJson::object();
  doc["flow"] = std::string(StateName(stored.flow));
  doc["round"] = ToJson(stored.round);
  // The key is left out when there is no double-up, and the reader takes its absence to mean just
  // that.
  if (stored.compare) doc["compare"] = ToJson(*stored.compare);
  return doc.dump();
}

StoredPokerRoundOrError ReadStoredPokerRound(const std::string& text, const PayTable& rates) {
  // With exceptions off, text that does not parse comes back as a discarded value, which the next
  // line turns into a fault.
  const OrderedJson doc = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return Fault("it is no JSON object");
  const auto flow_field = doc.find("flow");
  if (flow_field == doc.end() || !flow_field->is_string()) return Fault("it names no flow");
  const std::optional<Pk5Flow> flow = StateNamed<Pk5Flow>(flow_field->get<std::string>());
  if (!flow) return Fault("the flow " + flow_field->dump() + " is none of the poker screen's");
  const auto round_field = doc.find("round");
  if (round_field == doc.end()) return Fault("it holds no round");
  PokerRoundOrError read = PokerRoundFromJson(*round_field);
  if (read.error) return Fault("the round: " + *read.error);
  StoredPokerRound stored{std::move(read.round), *flow, std::nullopt};
  if (const auto compare_field = doc.find("compare"); compare_field != doc.end()) {
    StoredCompareOrError compare = StoredCompareFromJson(*compare_field);
    if (!compare.stored) return Fault(compare.error);
    stored.compare = std::move(compare.stored);
  }
  // The order matters: FlowFault confirms WinScore against the paytable before StakedCompareFault
  // measures the double-up's stake by it.
  if (auto fault = FlowFault(stored, rates)) return Fault(*fault);
  if (auto fault = StakedCompareFault(stored)) return Fault(*fault);
  return {std::move(stored), ""};
}

}  // namespace pa
