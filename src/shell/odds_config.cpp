/*
 * Reads the odds section of the configuration into a table, field by field, and keeps the table
 * the rules play by in the game's records. A reader takes each value by its dotted path, checks it
 * in full and only then writes it to its target. A value that fails adds a line to the problem
 * list and leaves its target as it was, so one mistake does not stop the rest from being read.
 */
#include "shell/odds_config.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/json_check.h"
#include "platform/record_set.h"

namespace pa {
namespace {

using Json = nlohmann::json;

// The one place that reaches the record, so the getter and the setter below work on the same
// table.
OddsConfig& Active() { return GameRecords().Get<ActiveOddsRecord>().odds; }

constexpr std::int32_t kMostInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSendLightOffsets = 14;  // the send lights a run can show

// Used both ways: to read a lamp from the configuration and to name one. A changed spelling here
// makes existing configurations fail.
constexpr std::pair<const char*, OrdinaryLamp> kLampNames[] = {
    {"big 7", OrdinaryLamp::kBig7},       {"big 6", OrdinaryLamp::kBig6},
    {"big 5", OrdinaryLamp::kBig5},       {"big 1-4", OrdinaryLamp::kBig1To4},
    {"any lamp", OrdinaryLamp::kAnyLamp}, {"small", OrdinaryLamp::kSmall}};

// Holds the checks for each shape of value. They share one rule: a target is written whole or not
// at all.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  // The value at a dotted path under root, or null (with a problem) when it is missing.
  const Json* Find(const Json& root, const std::string& path) {
    const Json* at = &root;
    std::size_t start = 0;
    // With "poker.paytable" (14 characters) the first dot is at 5, giving "poker" and start 6. No
    // dot follows, so the end is 14, the key is "paytable", and start 15 ends the loop.
    while (start <= path.size()) {
      const std::size_t dot = std::min(path.find('.', start), path.size());
      const std::string key = path.substr(start, dot - start);
      if (!at->is_object() || !at->contains(key)) {
        Bad(path, "is missing");
        return nullptr;
      }
      at = &(*at)[key];
      start = dot + 1;
    }
    return at;
  }

  // Paths are relative to the section, so "odds." is put in front to give the full place in the
  // configuration.
  void Bad(const std::string& path, const std::string& why) {
    problems_.push_back("odds." + path + " " + why + "; the built-in default is used");
  }

  // Takes integers only: 5 passes, while 5.0 and "5" do not. Both bounds are included, and out is
  // untouched on failure.
  bool Whole(const Json& value, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    if (v < lo || v > hi) return false;
    out = v;
    return true;
  }

  // A whole number from lo up.
  template <class Int>
  void Number(const Json& root, const std::string& path, std::int64_t lo, Int& target) {
    const Json* value = Find(root, path);
    std::int64_t v = 0;
    if (value == nullptr) return;
    // The upper bound is the target type's own maximum, so the cast below cannot lose anything,
    // for 32-bit and 64-bit fields alike.
    if (!Whole(*value, lo, std::numeric_limits<Int>::max(), v)) {
      Bad(path,
          "must be a whole number of " + std::to_string(lo) + " or more, not " + QuoteJson(*value));
      return;
    }
    target = static_cast<Int>(v);
  }

  template <std::size_t N>
  void Numbers(const Json& root, const std::string& path, std::int64_t lo,
               std::array<std::int32_t, N>& target) {
    const Json* value = Find(root, path);
    if (value == nullptr) return;
    // Filled apart from the target, so a bad third entry does not leave the first two changed.
    std::array<std::int32_t, N> read{};
    std::int64_t v = 0;
    bool good = value->is_array() && value->size() == N;
    for (std::size_t i = 0; good && i < N; ++i) {
      good = Whole((*value)[i], lo, kMostInt, v);
      read[i] = static_cast<std::int32_t>(v);
    }
    if (!good) {
      Bad(path, "must be " + std::to_string(N) + " whole numbers of " + std::to_string(lo) +
                    " or more, not " + QuoteJson(*value));
      return;
    }
    target = read;
  }

  // [lo, hi] with lo from `least` and hi at most `most`.
  void Range(const Json& root, const std::string& path, std::int32_t least, std::int32_t most,
             OddsRange& target) {
    const Json* value = Find(root, path);
    if (value == nullptr) return;
    std::int64_t lo = 0, hi = 0;
    // The shape is tested before the elements are indexed. Equal ends are fine: [5, 5] is a range
    // of one value.
    if (!value->is_array() || value->size() != 2 || !Whole((*value)[0], least, most, lo) ||
        !Whole((*value)[1], least, most, hi) || lo > hi) {
      Bad(path, "must be a range [lo, hi] with " + std::to_string(least) +
                    " <= lo <= hi <= " + std::to_string(most) + ", not " + QuoteJson(*value));
      return;
    }
    target = {static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi)};
  }

  // The two parts are judged separately: with a bad redraw range, a good start is still taken.
  void Plant(const Json& root, const std::string& path, PlantThreshold& target) {
    Number(root, path + ".start", 1, target.start);
    // The top is one below the 32-bit maximum, so hi + 1 still fits in the type.
    Range(root, path + ".redraw", 1, kMostInt - 1, target.redraw);
  }

  // Parts that must add up to a whole of at least one.
  void Chances(const Json& root, const std::string& path, std::array<std::int32_t, 4>& target) {
    const Json* value = Find(root, path);
    if (value == nullptr) return;
    // The first four stand in the order of the target's elements, and the total must stay last,
    // since the sums below go by index.
    static constexpr const char* kKeys[] = {"big_bar", "small_bar", "train", "ordinary", "out_of"};
    std::array<std::int64_t, 5> read{};
    // Exactly five members, with all five names found below, also rules out unknown extra keys.
    bool good = value->is_object() && value->size() == 5;
    for (std::size_t i = 0; good && i < read.size(); ++i) {
      good = value->contains(kKeys[i]) && Whole((*value)[kKeys[i]], 0, 1'000'000, read[i]);
    }
    if (!good) {
      Bad(path,
          "must give whole numbers 0..1000000 for big_bar, small_bar, train, ordinary "
          "and out_of, not " +
              QuoteJson(*value));
      return;
    }
    // The default chances 6 + 6 + 38 + 150 need an out_of of 200. The total is only a check and is
    // not stored; the second test refuses a table of zeros.
    if (read[0] + read[1] + read[2] + read[3] != read[4] || read[4] < 1) {
      Bad(path, "does not add up: its parts make " +
                    std::to_string(read[0] + read[1] + read[2] + read[3]) + ", not out_of " +
                    std::to_string(read[4]));
      return;
    }
    for (std::size_t i = 0; i < target.size(); ++i) target[i] = static_cast<std::int32_t>(read[i]);
  }

  void Segments(const Json& root, const std::string& path, std::vector<OrdinarySegment>& target) {
    const Json* value = Find(root, path + ".segments");
    const Json* whole = Find(root, path + ".out_of");
    // Both lookups come first, so that two missing keys are both reported.
    if (value == nullptr || whole == nullptr) return;
    std::vector<OrdinarySegment> read;
    bool good = value->is_array() && !value->empty();
    std::int64_t sum = 0;
    for (std::size_t i = 0; good && i < value->size(); ++i) {
      const Json& item = (*value)[i];
      std::int64_t count = 0;
      good = item.is_array() && item.size() == 2 && item[0].is_string() &&
             Whole(item[1], 1, 1'000'000, count);
      if (!good) break;
      const auto name = item[0].get<std::string>();
      const auto* lamp = std::find_if(std::begin(kLampNames), std::end(kLampNames),
                                      [&](const auto& entry) { return name == entry.first; });
      good = lamp != std::end(kLampNames);
      // Order is kept and a lamp may come up more than once, as "big 1-4" does three times in the
      // defaults.
      if (good) read.push_back({lamp->second, static_cast<std::int32_t>(count)});
      sum += count;
    }
    if (!good) {
      Bad(path + ".segments",
          "must be a list of [lamp, count] with lamp one of \"big 7\", \"big 6\", \"big 5\", "
          "\"big 1-4\", \"any lamp\", \"small\" and count 1..1000000, not " +
              QuoteJson(*value));
      return;
    }
    std::int64_t out_of = 0;
    // The default counts 1 + 2 + 3 + 10 + 24 + 1 + 49 + 10 need an out_of of 100.
    if (!Whole(*whole, 1, 1'000'000, out_of) || out_of != sum) {
      Bad(path, "does not add up: its segments make " + std::to_string(sum) + ", not out_of " +
                    QuoteJson(*whole));
      return;
    }
    target = std::move(read);
  }

 private:
  // The caller's list, which must outlive the reader.
  std::vector<std::string>& problems_;
};

}  // namespace

const char* OrdinaryLampName(OrdinaryLamp lamp) {
  for (const auto& [name, entry] : kLampNames) {
    if (entry == lamp) return name;
  }
  // Reached only by a value that has no entry in the name table.
  return "?";
}

const OddsConfig& ActiveOdds() { return Active(); }

void SetActiveOdds(const OddsConfig& odds) { Active() = odds; }

// A failed field keeps what odds held on entry, so the caller must pass a table that already holds
// the defaults.
void ReadOddsSection(const Json& section, OddsConfig& odds, std::vector<std::string>& problems) {
  Reader r(problems);
  PokerOdds& poker = odds.poker;
  r.Numbers(section, "poker.paytable", 0, poker.paytable);
  r.Plant(section, "poker.pair_plant", poker.pair_plant);
  r.Plant(section, "poker.straight_plant", poker.straight_plant);
  r.Plant(section, "poker.flush_plant", poker.flush_plant);

  LittleMaryOdds& lm = odds.little_mary;
  r.Chances(section, "little_mary.result_chances", lm.result_chances);
  r.Segments(section, "little_mary.ordinary_lamps", lm.ordinary_lamps);
  r.Range(section, "little_mary.countdowns.big_bar", 1, 1000, lm.big_bar_countdown);
  r.Range(section, "little_mary.countdowns.small_bar", 1, 1000, lm.small_bar_countdown);
  r.Range(section, "little_mary.countdowns.train", 1, 1000, lm.train_countdown);
  r.Number(section, "little_mary.pays.small", 0, lm.small_pay);
  r.Number(section, "little_mary.pays.small_bar", 0, lm.small_bar_pay);
  r.Number(section, "little_mary.pays.big_1", 0, lm.big_1_pay);
  r.Numbers(section, "little_mary.pays.big_2_4", 0, lm.big_2_4_pays);
  r.Numbers(section, "little_mary.pays.big_5_7", 0, lm.big_5_7_pays);
  r.Number(section, "little_mary.pays.big_bar", 0, lm.big_bar_pay);
  // Must follow the order of send_lights, where big 7 comes before big 6; sorting these names
  // would give the lamps each other's ranges.
  static constexpr const char* kSenders[] = {"big_bar", "big_5", "big_7", "big_6", "small_bar"};
  for (std::size_t i = 0; i < lm.send_lights.size(); ++i) {
    r.Range(section, std::string("little_mary.send_lights.") + kSenders[i], 0, kSendLightOffsets,
            lm.send_lights[i]);
  }

  r.Numbers(section, "double_up.pays", 0, odds.double_up.pays);
  r.Number(section, "double_up.level_bonus", 0, odds.double_up.level_bonus);
}

}  // namespace pa
