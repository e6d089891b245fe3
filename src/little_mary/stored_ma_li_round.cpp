/*
 * Turns a round cut off in mid-play into JSON text and back, and refuses any text whose figures do
 * not agree with each other. StoredMaLiRoundText writes five fields, and ReadStoredMaLiRound
 * checks the same five one after another, stopping at the first fault. Once they all parse,
 * StoredFlowFault compares stakes, drawn result and win, working out the lamps' pay again from the
 * round. The helpers return an empty optional for a sound round and otherwise a sentence, which
 * ends up in the error of the result.
 */
#include "little_mary/stored_ma_li_round.h"

#include <nlohmann/json.hpp>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "little_mary/ma_li_settled_win.h"
#include "shell/credits.h"
#include "shell/flow_steps.h"
#include "shell/record_json.h"  // kMostCredits

namespace pa {
namespace {

using StoredJson = nlohmann::ordered_json;
using StoredFault = std::optional<std::string>;

StoredMaLiRoundOrError StoredRoundFault(std::string why) { return {std::nullopt, std::move(why)}; }

// The gamble and the doubling advert only ever double a win, so every win a round shows is
// its lamps' pay doubled some number of times (0 once a guess is lost).
bool IsDoubledPay(std::int32_t win, std::int32_t pay) {
  // Lamps that pay nothing go only with a win of 0. For a positive pay the loop doubles until it
  // reaches or passes the win: 30 against 120 runs 30, 60, 120 and matches, while 30 against 100
  // ends at 120 and fails. The kMostCredits bound ends the loop once the pay is at the limit,
  // however large the win read from the text. A win of 0 on a positive pay fails here, so callers
  // that accept a lost gamble must test for 0 first.
  if (pay <= 0) return win == 0;
  while (pay < win && pay < kMostCredits) pay = MultiplyCredits(pay, 2);
  return pay == win;
}

// The words in what open the message, as in "a win of 70 the lamps paying 30 do not make".
StoredFault StoredWinFault(const char* what, std::int32_t win, std::int32_t pay) {
  if (IsDoubledPay(win, pay)) return std::nullopt;
  return std::string(what) + " of " + std::to_string(win) + " the lamps paying " +
         std::to_string(pay) + " do not make";
}

// Adds the pays of the first count lamps in order; a count beyond the end of the list just takes
// them all.
std::int32_t SumOfPays(const std::vector<MaLiLampPay>& lamps, std::size_t count) {
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < count && i < lamps.size(); ++i) sum = AddCredits(sum, lamps[i].pay);
  return sum;
}

// The drawn result as the rules draw it: a train's lamps follow its head, only a sending
// lamp sends lights, and the stopped lamps pay R_WinScore.
StoredFault StoredResultFault(const MaLiRound& round) {
  if (round.R_Start_Ok != 1) return "no result was drawn";
  // The last place of R_LightNum5 has to be filled exactly when the round is a train.
  if (round.IsTrainLight != (round.R_LightNum5[MaLiRound::kTrainLength - 1] != 0))
    return "IsTrainLight and the train's lamps disagree";
  for (int k = 0; k < MaLiRound::kTrainLength; ++k) {
    // Place k holds the lamp k steps behind the head, wrapping round the ring. Adding kLampCount
    // first matters because % keeps a negative sign in C++: with the head at 1 and k at 2 the
    // result is kLampCount - 1, not -1. Without a train each place must be 0.
    const std::int32_t behind =
        (round.R_LightNum - k + MaLiRound::kLampCount) % MaLiRound::kLampCount;
    const std::int32_t lamp = round.R_LightNum5[static_cast<std::size_t>(k)];
    if (lamp != (round.IsTrainLight ? behind : 0))
      return "the train's lamps do not follow its head";
  }
  if (!round.SendLight_N.empty() &&
      (round.IsTrainLight || !MaLiData01::SendsLights(round.R_LightNum)))
    return "send lights from a lamp that sends none";
  // Only the lamps the run itself lit count towards R_WinScore; the sent lights are added later,
  // in the sending flows.
  const std::int32_t paid = SumOfPays(DrawnRunRecord(round).lit, MaLiRound::kTrainLength);
  if (paid != round.R_WinScore) {
    return "R_WinScore is " + std::to_string(round.R_WinScore) + " where the lamps pay " +
           std::to_string(paid);
  }
  return std::nullopt;
}

// What keeps the round from being taken up in its flow; nothing when it can be.
StoredFault StoredFlowFault(const StoredMaLiRound& stored) {
  const MaLiRound& round = stored.round;
  // These checks come before the switch because they hold for every flow, and the win checks below
  // rely on R_WinScore having been confirmed.
  if (stored.record.stakes != round.MyBetCoin_Bk) return "the recalled stakes are not the board's";
  std::int32_t on_board = 0;
  for (std::int32_t stake : round.MyBetCoin) on_board += stake;
  if (on_board <= 0) return "no stake is on the board";
  if (StoredFault fault = StoredResultFault(round)) return fault;
  const MaLiRun run = DrawnRunRecord(round);
  // The pay of the whole round on the stakes now on the board, the base that the gamble and
  // win-taking flows double from.
  const std::int32_t pay = RoundWin(round, round.MyBetCoin);
  switch (stored.flow) {
    case MaLiFlow::kRunLight:
      return std::nullopt;
    case MaLiFlow::kGoOnceMore:
      if (round.R_OnceMore < 1) return "a once-more run with no once-more lamp";
      return std::nullopt;
    case MaLiFlow::kSendMode:
    case MaLiFlow::kSendMode01: {
      if (round.SendLight_N.empty()) return "sending with no send lights";
      // While lights are still being sent, only those already paid may count, and how many that is
      // depends on the flow. With R_WinScore 20 and one sent lamp paying 10 the base is 30, so 30,
      // 60 or 120 pass and 70 does not.
      const std::int32_t sent = SumOfPays(run.sent, SentMaLiLights(round, stored.flow));
      return StoredWinFault("a win", round.TotalWinScore, AddCredits(round.R_WinScore, sent));
    }
    case MaLiFlow::kCompare:
    case MaLiFlow::kCompareOk1:
      // No guess has been lost at this point, so a win of 0 is refused, unlike in the three flows
      // below.
      if (round.TotalWinScore <= 0) return "no win to gamble";
      return StoredWinFault("a win", round.TotalWinScore, pay);
    case MaLiFlow::kCompare1:
    case MaLiFlow::kCompare2:
    case MaLiFlow::kCompareOk:
      if (round.MyCompare < 1 || stored.record.gamble.empty()) return "a gamble with no guess";
      // Has to come before StoredWinFault, which would refuse 0 for lamps that paid.
      if (round.TotalWinScore == 0) return std::nullopt;  // lost
      return StoredWinFault("a win", round.TotalWinScore, pay);
    case MaLiFlow::kAddWinScore:
      // The win being taken is checked in Need_AddWinScore, not in TotalWinScore.
      return StoredWinFault("a taken win", round.Need_AddWinScore, pay);
    default:
      return "the flow " + std::string(StateName(stored.flow)) + " fixes no outcome";
  }
}

}  // namespace

std::string StoredMaLiRoundText(const StoredMaLiRound& stored) {
  StoredJson doc = StoredJson::object();
  doc["version"] = kStoredMaLiRoundVersion;
  doc["flow"] = std::string(StateName(stored.flow));
  doc["round"] = ToJson(stored.round);
  // The record passes through KeptMaLiRoundRecord before it is written, so the text holds that
  // form of it and not the one in memory.
  doc["record"] = StoredJson(ToJson(KeptMaLiRoundRecord(stored.record)));
  doc["shown"] = stored.shown;
  return doc.dump();
}

StoredMaLiRoundOrError ReadStoredMaLiRound(const std::string& text) {
  // With exceptions off, broken text yields a discarded value, which the next line turns into an
  // ordinary error.
  const StoredJson doc = StoredJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return StoredRoundFault("it is no JSON object");
  const auto version = doc.find("version");
  if (version == doc.end() || *version != kStoredMaLiRoundVersion) {
    return StoredRoundFault("it was kept by another version (" +
                            (version == doc.end() ? std::string("none") : version->dump()) + ")");
  }
  const auto flow_field = doc.find("flow");
  if (flow_field == doc.end() || !flow_field->is_string())
    return StoredRoundFault("it names no flow");
  const std::optional<MaLiFlow> flow = StateNamed<MaLiFlow>(flow_field->get<std::string>());
  if (!flow) {
    return StoredRoundFault("the flow " + flow_field->dump() + " is none of the screen's");
  }
  const auto round_field = doc.find("round");
  if (round_field == doc.end()) return StoredRoundFault("it holds no round");
  MaLiRoundRead round = MaLiRoundFromJson(*round_field);
  if (!round.round) return StoredRoundFault("the round: " + round.error);
  const auto record_field = doc.find("record");
  std::optional<MaLiRoundRecord> record;
  if (record_field != doc.end()) record = MaLiRoundRecordFromJson(nlohmann::json(*record_field));
  if (!record) return StoredRoundFault("it holds no round to recall");
  const auto shown = doc.find("shown");
  // The parser marks whole numbers from 0 up as unsigned, so -1, 5.0 and "5" all fail. The upper
  // bound is tested before the figure is narrowed to 32 bits.
  if (shown == doc.end() || !shown->is_number_unsigned() || *shown > kMostCredits) {
    return StoredRoundFault("it holds no WIN box figure");
  }
  StoredMaLiRound stored{*round.round, *flow, std::move(*record), shown->get<std::int32_t>()};
  if (StoredFault fault = StoredFlowFault(stored)) return StoredRoundFault(*fault);
  return {std::move(stored), ""};
}

}  // namespace pa
