/*
 * Turns a judged poker round into a compact history record, and that record into JSON and back.
 * DrawnRoundRecord builds it from the live round, with no double-up steps and nothing taken yet;
 * RecordPokerRound later trims a copy and hands it to the shared history with its stake and
 * winnings. When the history is shown, kPokerHistory leads the stored JSON through
 * PokerRoundRecordFromJson to PokerRoundLines. Reading is all or nothing: one bad field drops the
 * whole record.
 */
#include "poker/poker_round_record.h"

#include "shell/credits.h"
#include "shell/record_json.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using Json = nlohmann::json;

constexpr std::int32_t kCards = 52;
// Types run 0..9, so HandFromJson takes this minus one as its upper bound.
constexpr std::int32_t kHandTypes = 10;
constexpr std::int32_t kRecordBetTypes = 8;

Json CardsJson(const std::array<std::int32_t, 5>& cards) { return Json(cards); }

std::optional<std::array<std::int32_t, 5>> CardsField(const Json& object, const char* key) {
  const auto cards = IntArrayField(object, key, 5, 1, kCards);
  // Exactly five are needed: fewer would leave zeros, which are no card numbers, at the end of the
  // hand, and more would overrun it.
  if (!cards || cards->size() != 5) return std::nullopt;
  std::array<std::int32_t, 5> five{};
  std::copy(cards->begin(), cards->end(), five.begin());
  return five;
}

std::optional<PokerHandRecord> HandFromJson(const Json& value) {
  const auto cards = CardsField(value, "cards");
  const auto type = IntField(value, "type", 0, kHandTypes - 1);
  const auto pay = IntField(value, "pay", 0, kMostCredits);
  if (!cards || !type || !pay) return std::nullopt;
  return PokerHandRecord{*cards, *type, *pay};
}

// The bet counts per hand, so the stake is bet times hands. Multiplying in 64 bits keeps a large
// bet from overflowing: 1,000,000,000 on 5 hands is 5,000,000,000, beyond 32 bits, before
// SaturateCredits brings it back.
std::int32_t RoundStake(const PokerRoundRecord& round) {
  return SaturateCredits(static_cast<std::int64_t>(round.bet) *
                         static_cast<std::int64_t>(round.hands.size()));
}

}  // namespace

Json ToJson(const DoubleUpStep& step) {
  return {{"level", step.level},
          {"card", step.card},
          {"guess", step.guess},
          {"won", step.won ? 1 : 0},
          {"stake", step.stake_after}};
}

std::optional<DoubleUpStep> DoubleUpStepFromJson(const Json& value) {
  const auto level =
      IntField(value, "level", 1, static_cast<std::int32_t>(PokerRoundRecord::kMaxDoubleUpSteps));
  const auto card = IntField(value, "card", 1, kCards);
  const auto guess = IntField(value, "guess", 1, kRecordBetTypes);
  const auto won = IntField(value, "won", 0, 1);
  const auto stake = IntField(value, "stake", 0, kMostCredits);
  if (!level || !card || !guess || !won || !stake) return std::nullopt;
  return DoubleUpStep{*level, *card, *guess, *won == 1, *stake};
}

Json ToJson(const PokerRoundRecord& round) {
  Json held = Json::array();
  // Flags are written as 1 and 0 because the reader takes them as integers in that range.
  for (bool h : round.held) held.push_back(h ? 1 : 0);
  Json hands = Json::array();
  for (const PokerHandRecord& hand : round.hands) {
    hands.push_back({{"cards", CardsJson(hand.cards)}, {"type", hand.type}, {"pay", hand.pay}});
  }
  Json steps = Json::array();
  for (const DoubleUpStep& step : round.double_up) steps.push_back(ToJson(step));
  return {{"bet", round.bet},   {"dealt", CardsJson(round.dealt)},
          {"held", held},       {"hands", hands},
          {"double_up", steps}, {"taken", round.taken}};
}

std::optional<PokerRoundRecord> PokerRoundRecordFromJson(const Json& value) {
  const auto bet = IntField(value, "bet", 0, kMostCredits);
  const auto dealt = CardsField(value, "dealt");
  const auto held = IntArrayField(value, "held", 5, 0, 1);
  auto hands =
      ListField<PokerHandRecord>(value, "hands", PokerRoundRecord::kMaxHands, HandFromJson);
  auto steps = ListField<DoubleUpStep>(value, "double_up", PokerRoundRecord::kMaxDoubleUpSteps,
                                       DoubleUpStepFromJson);
  const auto taken = IntField(value, "taken", 0, kMostCredits);
  // An empty list of hands is refused, while an empty double_up passes, since a round need not
  // have been doubled.
  if (!bet || !dealt || !held || held->size() != 5 || !hands || hands->empty() || !steps ||
      !taken) {
    return std::nullopt;
  }
  PokerRoundRecord round;
  round.bet = *bet;
  round.dealt = *dealt;
  for (std::size_t i = 0; i < 5; ++i) round.held[i] = (*held)[i] == 1;
  round.hands = std::move(*hands);
  round.double_up = std::move(*steps);
  round.taken = *taken;
  return round;
}

PokerRoundRecord DrawnRoundRecord(const PokerRound& round, const PayTable& rates) {
  PokerRoundRecord record;
  // TotalBet is the stake of one hand here, the same figure HandPay gets below: 10 on three hands
  // is recorded as bet 10, and RoundStake makes it 30.
  record.bet = round.TotalBet;
  // PlayerCi holds the final cards by now, so the hand as first dealt has to come from DealtHand.
  const std::array<Card, 5> dealt = DealtHand(round);
  for (std::size_t p = 0; p < 5; ++p) {
    record.dealt[p] = FaceNum(dealt[p]);
    record.held[p] = round.IsCardHold[p];
  }
  for (int h = 0; h < PokerRound::kHands; ++h) {
    const auto hand = static_cast<std::size_t>(h);
    if (!round.Card_Sw[hand]) continue;
    PokerHandRecord kept;
    // PlayerCi is one flat row with five places to a hand: place 3 of hand 2 is entry 13.
    for (std::size_t p = 0; p < 5; ++p) kept.cards[p] = FaceNum(round.PlayerCi[hand * 5 + p]);
    kept.type = round.WinType[hand];
    kept.pay = static_cast<std::int32_t>(HandPay(rates, kept.type, round.TotalBet));
    record.hands.push_back(kept);
  }
  return record;
}

const RoundHistory kPokerHistory = {
    keys::kHistory5PK, RecordLines<PokerRoundRecord, PokerRoundRecordFromJson, PokerRoundLines>};

void RecordPokerRound(const PokerRoundRecord& round) {
  PokerRoundRecord kept = round;
  // Taking the smaller size means resize can cut but not pad. The cut keeps both lists within the
  // limits the reader sets, and RoundStake then counts the hands that are really kept.
  kept.hands.resize(std::min(kept.hands.size(), PokerRoundRecord::kMaxHands));
  kept.double_up.resize(std::min(kept.double_up.size(), PokerRoundRecord::kMaxDoubleUpSteps));
  KeepRound(kPokerHistory, {RoundStake(kept), std::max(kept.taken, 0), ToJson(kept)});
}

}  // namespace pa
