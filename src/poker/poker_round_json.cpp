/*
 * Writes a PokerRound as an ordered JSON object and reads one back under strict checks.
 * PokerRoundFromJson hands the fields of a fresh round one by one to a PokerRoundReader, which
 * finds the key, tests type, size and range, and then stores the value. The reader remembers the
 * first fault, so the calls can follow one another with no test between them. Once the fields have
 * read, two further checks hold them against one another: the deck for a repeated card, and the
 * hand count against the hands in play.
 */
#include "poker/poker_round_json.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "poker/pk5_data.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kRoundInt64Max = std::numeric_limits<std::int64_t>::max();
// The draw's place cursor passes the last place by at most two.
constexpr std::int64_t kLastChangeInx = 6;

// kNotInPlay has to pass beside the types 0..9, since ToJson writes WinType as it stands, marks
// for idle hands included.
bool IsWinType(std::int64_t type) {
  return (type >= 0 && type <= 9) || type == PK5_Data::kNotInPlay;
}

// Reads the fields of one document in turn; after the first fault it reads nothing more and
// keeps that fault.
class PokerRoundReader {
 public:
  // Keeps a reference, so the document must outlive the reader. For a document that is no object,
  // the fault set here makes Field return before it searches.
  explicit PokerRoundReader(const OrderedJson& doc) : doc_(doc) {
    if (!doc.is_object()) Fail("a poker round is a JSON object");
  }

  const std::optional<std::string>& Error() const { return error_; }

  template <class Int>
  void Integer(const char* key, Int& out, std::int64_t lo, std::int64_t hi) {
    const OrderedJson* value = Field(key);
    if (value == nullptr) return;
    // The cast narrows to the field's own type, so callers must pass bounds that fit Int. On a
    // fault out keeps the value it had.
    if (auto n = Number(*value, key, lo, hi)) out = static_cast<Int>(*n);
  }

  template <std::size_t N>
  void Flags(const char* key, std::array<bool, N>& out) {
    const OrderedJson* array = Array(key, N);
    for (std::size_t i = 0; array != nullptr && i < N && !error_; ++i) {
      if (!(*array)[i].is_boolean()) return Fail(Place(key, i) + " is not true or false");
      out[i] = (*array)[i].get<bool>();
    }
  }

  void WinTypes(const char* key, std::array<std::int32_t, 5>& out) {
    const OrderedJson* array = Array(key, out.size());
    for (std::size_t i = 0; array != nullptr && i < out.size() && !error_; ++i) {
      const auto type = Number((*array)[i], Place(key, i), 0, PK5_Data::kNotInPlay);
      // The range test lets through whatever lies in 0..kNotInPlay; this one narrows it to the
      // values IsWinType accepts.
      if (type && !IsWinType(*type)) return Fail(Place(key, i) + " is not a hand type");
      if (type) out[i] = static_cast<std::int32_t>(*type);
    }
  }

  // Face numbers 1..52, or 0 for an empty place where empty is allowed.
  template <std::size_t N>
  void Cards(const char* key, std::array<Card, N>& out, bool empty_allowed) {
    const OrderedJson* array = Array(key, N);
    for (std::size_t i = 0; array != nullptr && i < N && !error_; ++i) {
      const auto num = Number((*array)[i], Place(key, i), empty_allowed ? 0 : 1, Card::kDeckCards);
      // The dereference has no test of its own: it relies on Number having held the face to 0..52,
      // or 1..52 where empty is refused.
      if (num) out[i] = *CardOfFaceNum(static_cast<int>(*num));
    }
  }

  void Fail(std::string what) {
    if (!error_) error_ = "poker round: " + std::move(what);
  }

 private:
  static std::string Place(const char* key, std::size_t i) {
    return std::string(key) + "[" + std::to_string(i) + "]";
  }

  const OrderedJson* Field(const char* key) {
    if (error_) return nullptr;
    const auto it = doc_.find(key);
    if (it == doc_.end()) {
      Fail(std::string("no ") + key);
      return nullptr;
    }
    return &*it;
  }

  const OrderedJson* Array(const char* key, std::size_t size) {
    const OrderedJson* value = Field(key);
    if (value == nullptr) return nullptr;
    // Callers index the array up to the size they asked for, so a shorter or longer one has to be
    // refused here.
    if (!value->is_array() || value->size() != size) {
      Fail(std::string(key) + " is not an array of " + std::to_string(size));
      return nullptr;
    }
    return value;
  }

  std::optional<std::int64_t> Number(const OrderedJson& value, const std::string& what,
                                     std::int64_t lo, std::int64_t hi) {
    if (error_) return std::nullopt;
    if (!value.is_number_integer()) {
      Fail(what + " is not a whole number");
      return std::nullopt;
    }
    // A JSON number above the signed 64-bit range is held unsigned, and reading it as int64 would
    // turn 18446744073709551615 into -1. It is therefore compared with hi as unsigned first, which
    // needs hi to be non-negative.
    const bool too_big =
        value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(hi);
    const std::int64_t n = too_big ? hi : value.get<std::int64_t>();
    if (too_big || n < lo || n > hi) {
      // Dumping the value shows the number the document holds, even where n was replaced by hi.
      Fail(what + " is " + value.dump() + ", outside " + std::to_string(lo) + ".." +
           std::to_string(hi));
      return std::nullopt;
    }
    return n;
  }

  const OrderedJson& doc_;
  std::optional<std::string> error_;
};

// A deck holds each card once.
std::optional<std::string> TwiceInDeck(const std::array<Card, Card::kDeckCards>& deck) {
  std::array<bool, Card::kDeckCards> seen{};
  for (const Card card : deck) {
    // Index serves as an array position, so the deck must hold real cards; the caller's read of
    // AllPa refuses empty places.
    if (seen[static_cast<std::size_t>(card.Index())]) {
      return "AllPa holds card " + std::to_string(FaceNum(card)) + " twice";
    }
    seen[static_cast<std::size_t>(card.Index())] = true;
  }
  return std::nullopt;
}

// Checks the stored count against the flags it should sum up: with two flags on and CardObj_Cnt 3,
// the round is refused.
std::optional<std::string> HandCountContradicted(const PokerRound& round) {
  if (!round.Card_Sw[0]) return "Card_Sw[0] is false: the first hand is always in play";
  int in_play = 0;
  for (const bool on : round.Card_Sw) in_play += on ? 1 : 0;
  if (in_play == round.CardObj_Cnt) return std::nullopt;
  return "CardObj_Cnt is " + std::to_string(round.CardObj_Cnt) + " but Card_Sw has " +
         std::to_string(in_play) + " hands in play";
}

}  // namespace

OrderedJson ToJson(const PokerRound& round) {
  return {
      {"AllPa", FaceNums(round.AllPa)},
      {"Send_inx", round.Send_inx},
      {"PlayerCi", FaceNums(round.PlayerCi)},
      {"IsCardHold", round.IsCardHold},
      {"Card_Sw", round.Card_Sw},
      {"CardObj_Cnt", round.CardObj_Cnt},
      {"BaseBet", round.BaseBet},
      {"TotalBet", round.TotalBet},
      {"WinType", round.WinType},
      {"WinScore", round.WinScore},
      {"NeedAddScore", round.NeedAddScore},
      {"Change_inx", round.Change_inx},
  };
}

PokerRoundOrError PokerRoundFromJson(const OrderedJson& doc) {
  PokerRound round;
  PokerRoundReader read(doc);
  read.Cards("AllPa", round.AllPa, /*empty_allowed=*/false);
  // The upper bound is 52, one past the last deck position, so a cursor at the end of the deck
  // still reads.
  read.Integer("Send_inx", round.Send_inx, 0, Card::kDeckCards);
  read.Cards("PlayerCi", round.PlayerCi, /*empty_allowed=*/true);
  read.Flags("IsCardHold", round.IsCardHold);
  read.Flags("Card_Sw", round.Card_Sw);
  read.Integer("CardObj_Cnt", round.CardObj_Cnt, 1, PokerRound::kHands);
  read.Integer("BaseBet", round.BaseBet, 0, kInt32Max);
  read.Integer("TotalBet", round.TotalBet, 0, kInt32Max);
  read.WinTypes("WinType", round.WinType);
  read.Integer("WinScore", round.WinScore, 0, kRoundInt64Max);
  read.Integer("NeedAddScore", round.NeedAddScore, 0, kRoundInt64Max);
  read.Integer("Change_inx", round.Change_inx, 0, kLastChangeInx);
  // Both cross-checks wait for a clean read, because after a fault some fields still hold their
  // defaults.
  if (!read.Error()) {
    if (auto twice = TwiceInDeck(round.AllPa)) read.Fail(*twice);
  }
  if (!read.Error()) {
    if (auto contradiction = HandCountContradicted(round)) read.Fail(*contradiction);
  }
  // A new PokerRound goes back with the error, so the partly filled one stays in here.
  if (read.Error()) return {PokerRound{}, read.Error()};
  return {round, std::nullopt};
}

}  // namespace pa
