/*
 * Turns a round into JSON and reads one back with its fields checked. MaLiRoundFromJson refuses
 * unknown keys, lets a RoundReader take each field within the limits of the tables here, and then
 * checks the send lights against each other, which no single range can do. The first fault ends
 * the reading, and its message comes back in place of a round, so a caller never gets a partly
 * filled one. Writing goes through the field macros and reading through the tables, so a new field
 * has to be in both.
 */
#include "little_mary/ma_li_round.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "little_mary/ma_li_data01.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

// The limits are 64-bit so that a value just past the 32-bit range can still be held and compared.
constexpr std::int64_t kAnyInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMostInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLastLamp = MaLiRound::kLampCount - 1;
// The forward distances a send light may have; one result sends at most one of each.
constexpr const auto& kSendLightOffsets = MaLiData01::SendLightOffsets;

// The member pointer lets one loop read every whole-number field. lo and hi both belong to the
// range, and name must be spelled like the member, since ToJson uses the member's own name as the
// key.
struct MaLiIntField {
  const char* name;
  std::int32_t MaLiRound::*member;
  std::int64_t lo;
  std::int64_t hi;
};

// A whole-number field that ToJson writes but that has no row here makes the reader refuse the
// document as having an unknown field.
constexpr MaLiIntField kIntFields[] = {
    {"TotalWinScore", &MaLiRound::TotalWinScore, 0, kMostInt},
    {"R_WinScore", &MaLiRound::R_WinScore, 0, kMostInt},
    {"R_LightNum", &MaLiRound::R_LightNum, 0, kLastLamp},
    {"R_Rate_a", &MaLiRound::R_Rate_a, 0, 2},
    {"R_Rate_b", &MaLiRound::R_Rate_b, 0, 2},
    {"R_OnceMore", &MaLiRound::R_OnceMore, 0, 2},
    {"Compare_Lv", &MaLiRound::Compare_Lv, 0, MaLiRound::kCompareMaxLv},
    {"Compare_Num", &MaLiRound::Compare_Num, 0, 9},
    {"TrainLight_Cnt", &MaLiRound::TrainLight_Cnt, kAnyInt, kMostInt},  // from the settings
    {"Bar500_Cnt", &MaLiRound::Bar500_Cnt, 0, kMostInt},
    {"Bar100_Cnt", &MaLiRound::Bar100_Cnt, 0, kMostInt},
    {"R_Start_Ok", &MaLiRound::R_Start_Ok, 0, 1},
    {"s_inx", &MaLiRound::s_inx, 0, static_cast<std::int64_t>(kSendLightOffsets.size()) - 1},
    {"Need_AddWinScore", &MaLiRound::Need_AddWinScore, 0, kMostInt},
    {"WinToPointCount1", &MaLiRound::WinToPointCount1, 0, kMostInt},
    {"MyCompare_sw", &MaLiRound::MyCompare_sw, 0, 1},
    {"MyCompare", &MaLiRound::MyCompare, 0, 2},
    {"R_Compare", &MaLiRound::R_Compare, 0, 2},
    {"Run_Compare1", &MaLiRound::Run_Compare1, 0, 12},
    {"Run_Compare2", &MaLiRound::Run_Compare2, 0, 6},
};

struct BoolField {
  const char* name;
  bool MaLiRound::*member;
};

constexpr BoolField kBoolFields[] = {
    {"IsTrainLight", &MaLiRound::IsTrainLight},
    {"Start_Compare_sw", &MaLiRound::Start_Compare_sw},
    {"Light_Compare_sw", &MaLiRound::Light_Compare_sw},
};

// Reads the fields of one document, stopping at the first fault it finds.
class RoundReader {
 public:
  // Only a reference to the document is kept, so the document must outlive the reader.
  explicit RoundReader(const OrderedJson& json) : json_(json) {}

  const std::string& Error() const { return error_; }

  bool Int(const char* name, std::int32_t& out, std::int64_t lo, std::int64_t hi) {
    const OrderedJson* value = Field(name);
    return value != nullptr && IntValue(*value, name, out, lo, hi);
  }

  bool Bool(const char* name, bool& out) {
    const OrderedJson* value = Field(name);
    if (value == nullptr) return false;
    if (!value->is_boolean()) return Fail(std::string(name) + " is not true or false");
    out = value->get<bool>();
    return true;
  }

  // An array of exactly out.size() entries, or of at most `most` when out is a vector.
  template <class Ints>
  bool List(const char* name, Ints& out, std::size_t most, std::int64_t lo, std::int64_t hi) {
    const OrderedJson* value = Field(name);
    if (value == nullptr) return false;
    if (!value->is_array()) return Fail(std::string(name) + " is not an array");
    // Chosen at compile time: a container that can be resized takes the document's length up to
    // most, while a fixed array must match its own length and never looks at most.
    if constexpr (requires { out.resize(0); }) {
      if (value->size() > most) {
        return Fail(std::string(name) + " has " + std::to_string(value->size()) +
                    " entries, more than " + std::to_string(most));
      }
      out.resize(value->size());
    } else if (value->size() != out.size()) {
      return Fail(std::string(name) + " has " + std::to_string(value->size()) + " entries, not " +
                  std::to_string(out.size()));
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
      // The index goes into the name so that a fault points at its entry, such as
      // "R_LightNum5[2]".
      const std::string entry = std::string(name) + "[" + std::to_string(i) + "]";
      if (!IntValue((*value)[i], entry.c_str(), out[i], lo, hi)) return false;
    }
    return true;
  }

  // Returns false so that a check can record its message and give up in one return statement.
  bool Fail(std::string error) {
    error_ = std::move(error);
    return false;
  }

 private:
  // On null the message is already recorded, so callers just return false.
  const OrderedJson* Field(const char* name) {
    const auto found = json_.find(name);
    if (found == json_.end()) {
      Fail(std::string(name) + " is missing");
      return nullptr;
    }
    return &*found;
  }

  bool IntValue(const OrderedJson& value, const char* name, std::int32_t& out, std::int64_t lo,
                std::int64_t hi) {
    // A number written with a fraction, even 3.0, is a float to the JSON library and is refused
    // here.
    if (!value.is_number_integer()) return Fail(std::string(name) + " is not a whole number");
    // A large unsigned number would turn negative when read as signed 64-bit: 18446744073709551615
    // would become -1, which TrainLight_Cnt accepts. Anything above the 32-bit maximum is
    // therefore replaced by 2147483648, which is over every limit in kIntFields. The message still
    // shows the number as written, because it dumps the value itself.
    const bool above = value.is_number_unsigned() &&
                       value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMostInt);
    const std::int64_t number = above ? kMostInt + 1 : value.get<std::int64_t>();
    if (number < lo || number > hi) {
      return Fail(std::string(name) + " is " + value.dump() + ", outside " + std::to_string(lo) +
                  " to " + std::to_string(hi));
    }
    out = static_cast<std::int32_t>(number);
    return true;
  }

  const OrderedJson& json_;
  std::string error_;
};

bool IsKnownField(const std::string& key) {
  // Built once, on the first call. The four lists are named by hand because they have no row in
  // either table.
  static const std::vector<std::string> kKnown = [] {
    std::vector<std::string> known = {"MyBetCoin", "MyBetCoin_Bk", "R_LightNum5", "SendLight_N"};
    for (const MaLiIntField& field : kIntFields) known.emplace_back(field.name);
    for (const BoolField& field : kBoolFields) known.emplace_back(field.name);
    return known;
  }();
  return std::find(kKnown.begin(), kKnown.end(), key) != kKnown.end();
}

bool ReadFields(RoundReader& reader, MaLiRound& round) {
  for (const MaLiIntField& field : kIntFields) {
    if (!reader.Int(field.name, round.*field.member, field.lo, field.hi)) return false;
  }
  for (const BoolField& field : kBoolFields) {
    if (!reader.Bool(field.name, round.*field.member)) return false;
  }
  // The third argument counts only for SendLight_N, which may be empty or hold up to one entry per
  // distance; the fixed arrays are passed 0 there.
  return reader.List("MyBetCoin", round.MyBetCoin, 0, 0, MaLiRound::kMostStake) &&
         reader.List("MyBetCoin_Bk", round.MyBetCoin_Bk, 0, 0, MaLiRound::kMostStake) &&
         reader.List("R_LightNum5", round.R_LightNum5, 0, 0, kLastLamp) &&
         reader.List("SendLight_N", round.SendLight_N, kSendLightOffsets.size(), 1, kLastLamp);
}

// Each send light's offset is one of the ring's send-light distances, and the one being sent
// is one of them.
bool CheckSendLights(RoundReader& reader, const MaLiRound& round) {
  for (std::int32_t offset : round.SendLight_N) {
    if (std::find(kSendLightOffsets.begin(), kSendLightOffsets.end(), offset) ==
        kSendLightOffsets.end()) {
      return reader.Fail("SendLight_N holds " + std::to_string(offset) +
                         ", which is no send-light distance");
    }
  }
  // Index 0 is let through even with no send lights, because a fresh result clears the list and
  // sets s_inx to 0. Above that the index must name an entry: with two send lights 1 passes and 2
  // is refused.
  if (round.s_inx > 0 && static_cast<std::size_t>(round.s_inx) >= round.SendLight_N.size()) {
    return reader.Fail("s_inx is " + std::to_string(round.s_inx) + ", beyond the " +
                       std::to_string(round.SendLight_N.size()) + " send lights");
  }
  return true;
}

}  // namespace

OrderedJson ToJson(const MaLiRound& round) {
  OrderedJson json = {{"MyBetCoin", round.MyBetCoin}, {"MyBetCoin_Bk", round.MyBetCoin_Bk}};
// #name makes the key from the member's own spelling; type and start are in the field lists for
// other uses and are ignored here.
#define PA_MALI_ROUND_TO_JSON(type, name, start) json[#name] = round.name;
  PA_MALI_ROUND_DUMPED_FIELDS(PA_MALI_ROUND_TO_JSON)
  PA_MALI_ROUND_OTHER_FIELDS(PA_MALI_ROUND_TO_JSON)
#undef PA_MALI_ROUND_TO_JSON
  return json;
}

MaLiRoundRead MaLiRoundFromJson(const OrderedJson& json) {
  if (!json.is_object()) return {std::nullopt, "a round is a JSON object"};
  // Unknown keys are looked for before the fields are read, so a misspelt key is reported as it
  // was written and not as a missing field.
  for (const auto& [key, value] : json.items()) {
    if (!IsKnownField(key)) return {std::nullopt, "unknown field " + key};
  }
  RoundReader reader(json);
  MaLiRound round;
  // The send lights are checked only once all fields have been read; otherwise they would be
  // judged on default values, and a second fault could replace the first message.
  if (!ReadFields(reader, round) || !CheckSendLights(reader, round)) {
    return {std::nullopt, reader.Error()};
  }
  return {round, ""};
}

}  // namespace pa
