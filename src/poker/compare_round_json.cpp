/*
 * Turns a compare round into a JSON object and back, refusing a document that breaks the round's
 * rules. Both directions use the same descriptors for the whole-number fields, so the names
 * written and read agree and each range stands beside its name. Reading goes through one Reader,
 * which keeps the first fault and makes later reads do nothing, so the calls can run in a row with
 * a single test at the end. A round filled only in part is not returned.
 */
#include "poker/compare_round_json.h"

#include <bitset>
#include <cstddef>
#include <limits>

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr int kDeckCards = 52;

// The range each whole-number field may hold.
struct CompareIntField {
  const char* name;
  std::int64_t min;
  std::int64_t max;
};

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// 6 is valid as well: it marks a round whose fifth level is passed.
constexpr CompareIntField kLv = {"Lv", 1, kCompareLevels + 1};
// Positions 0..9: level 1 deals 0..4 and compares 5, and each further level starts one card on.
constexpr CompareIntField kDealPosition = {"c_inx", 0, kCompareDealtCards - 1};
constexpr CompareIntField kHistorySlot = {"c_inx1", 0, kCompareHistoryCards - 1};
constexpr CompareIntField kBetType = {"c_type", 0, kCompareBetTypes};
// The full 64-bit range, so the range test in Read accepts whatever Whole returns.
constexpr CompareIntField kWin = {"Cmp_WinScore", kInt64Min, kInt64Max};
constexpr CompareIntField kToCount = {"NeedAddScore", kInt64Min, kInt64Max};

// Reads the checked fields of one document; the first fault is kept in error.
class Reader {
 public:
  explicit Reader(const OrderedJson& json) : json_(json) {}

  bool Failed() const { return !error_.empty(); }
  std::string Error() const { return error_; }

  template <class Int>
  void Read(const CompareIntField& field, Int& out) {
    if (Failed()) return;
    const auto value = Whole(field.name, Field(field.name));
    // Whole has already stored the fault.
    if (!value) return;
    if (*value < field.min || *value > field.max) {
      Fail(std::string(field.name) + ": " + std::to_string(*value) + " is out of range " +
           std::to_string(field.min) + ".." + std::to_string(field.max));
      return;
    }
    // Narrowing keeps the value because the range was tested first.
    out = static_cast<Int>(*value);
  }

  void ReadFlow(CompareFlow& out) {
    if (Failed()) return;
    const OrderedJson* flow = Field("Play_PA");
    if (flow == nullptr || !flow->is_string()) return Fail("Play_PA: expected a state name");
    const std::string& name = flow->get_ref<const std::string&>();
    const auto state = StateNamed<CompareFlow>(name);
    if (!state) return Fail("Play_PA: no state is named \"" + name + "\"");
    out = *state;
  }

  void ReadDeck(CompareDeck& out) {
    if (Failed()) return;
    const OrderedJson* deck = Field("AllPa");
    if (deck == nullptr || !deck->is_array()) return Fail("AllPa: expected an array of cards");
    if (deck->size() != kDeckCards) {
      return Fail("AllPa: " + std::to_string(deck->size()) + " cards, a deck holds 52");
    }
    const CompareDeck ordered = OrderedCompareDeck();
    // 52 entries, each within 1..52 and none repeated, together mean that every card is there
    // exactly once.
    std::bitset<kDeckCards> seen;
    for (std::size_t k = 0; k < out.size(); ++k) {
      const std::string name = "AllPa[" + std::to_string(k) + "]";
      const auto num = Whole(name, &(*deck)[k]);
      if (!num) return;
      if (*num < 1 || *num > kDeckCards) {
        return Fail(name + ": " + std::to_string(*num) + " is not a card (1..52)");
      }
      const auto index = static_cast<std::size_t>(*num - 1);
      if (seen.test(index))
        return Fail(name + ": card " + std::to_string(*num) + " is given twice");
      seen.set(index);
      // The document holds only Num; the rest of the card comes from the ordered deck, where Num n
      // lies at index n - 1.
      out[k] = ordered[index];
    }
  }

  void Check(bool holds, const std::string& fault) {
    if (!Failed() && !holds) Fail(fault);
  }

 private:
  // Overwrites an earlier fault, so the public methods test Failed() before they can get here.
  void Fail(std::string error) { error_ = std::move(error); }

  // The field's value, or null when the document lacks it.
  const OrderedJson* Field(const char* name) {
    const auto it = json_.find(name);
    return it != json_.end() ? &*it : nullptr;
  }

  // A whole number that fits 64 bits; no decimals, no text.
  std::optional<std::int64_t> Whole(const std::string& name, const OrderedJson* value) {
    if (value == nullptr) {
      Fail(name + ": missing");
      return std::nullopt;
    }
    // The library counts unsigned values as integers too; one above the signed maximum would turn
    // negative in the conversion below, so it is refused here.
    if (!value->is_number_integer() ||
        (value->is_number_unsigned() && value->get<std::uint64_t>() > kInt64Max)) {
      Fail(name + ": expected a whole number, got " + value->dump());
      return std::nullopt;
    }
    return value->get<std::int64_t>();
  }

  const OrderedJson& json_;
  std::string error_;
};

}  // namespace

OrderedJson ToJson(const CompareRound& round) {
  OrderedJson deck = OrderedJson::array();
  for (const CARDINFO& card : round.AllPa) deck.push_back(card.Num);
  return {
      {"Play_PA", StateName(round.Play_PA)},
      {"AllPa", deck},
      {kLv.name, round.Lv},
      {kDealPosition.name, round.c_inx},
      {kHistorySlot.name, round.c_inx1},
      {kBetType.name, round.c_type},
      {kWin.name, round.Cmp_WinScore},
      {kToCount.name, round.NeedAddScore},
  };
}

CompareRoundRead CompareRoundFromJson(const OrderedJson& json) {
  if (!json.is_object()) return {std::nullopt, "a compare round is a JSON object"};
  CompareRound round;
  Reader reader(json);
  reader.ReadFlow(round.Play_PA);
  reader.ReadDeck(round.AllPa);
  reader.Read(kLv, round.Lv);
  reader.Read(kDealPosition, round.c_inx);
  reader.Read(kHistorySlot, round.c_inx1);
  reader.Read(kBetType, round.c_type);
  reader.Read(kWin, round.Cmp_WinScore);
  reader.Read(kToCount, round.NeedAddScore);
  // Both positions advance together while a row is dealt, and a later level starts further on in
  // the deck but again at slot 0. The slot can therefore equal the deal position, as in level 1,
  // but not pass it.
  reader.Check(round.c_inx1 <= round.c_inx,
               "c_inx1: more history cards dealt than the deal position");
  if (reader.Failed()) return {std::nullopt, reader.Error()};
  return {round, ""};
}

}  // namespace pa
