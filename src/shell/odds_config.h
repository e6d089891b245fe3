#pragma once

// Every number that decides what the two machines pay back, in one table: the "odds" section
// of the configuration file. Its defaults are the machines' rules as they stand; the game and
// the odds tools read the one active table.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace pa {

struct OddsRange {  // both ends included
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  friend bool operator==(const OddsRange&, const OddsRange&) = default;
};

// One deal plant's threshold: where a run starts and what it is redrawn from after a plant.
struct PlantThreshold {
  std::int32_t start = 0;
  OddsRange redraw;
  friend bool operator==(const PlantThreshold&, const PlantThreshold&) = default;
};

struct PokerOdds {
  std::array<std::int32_t, 9> paytable = {1, 2, 3, 4, 5, 7, 10, 20, 100};  // pair .. royal
  PlantThreshold pair_plant{5, {4, 5}};
  PlantThreshold straight_plant{10, {15, 24}};
  PlantThreshold flush_plant{20, {20, 29}};
  friend bool operator==(const PokerOdds&, const PokerOdds&) = default;
};

// What an ordinary result's lamp is drawn from, segment by segment of its draw.
enum class OrdinaryLamp : std::uint8_t { kBig7, kBig6, kBig5, kBig1To4, kAnyLamp, kSmall };
// The lamp's name in the configuration file ("big 7", "any lamp", ...).
const char* OrdinaryLampName(OrdinaryLamp lamp);

struct OrdinarySegment {
  OrdinaryLamp lamp;
  std::int32_t count;
  friend bool operator==(const OrdinarySegment&, const OrdinarySegment&) = default;
};

struct LittleMaryOdds {
  // The first draw of a result, out of their sum: big bar, small bar, train, ordinary.
  std::array<std::int32_t, 4> result_chances = {6, 6, 38, 150};
  std::vector<OrdinarySegment> ordinary_lamps = {
      {OrdinaryLamp::kBig7, 1},     {OrdinaryLamp::kBig6, 2},     {OrdinaryLamp::kBig5, 3},
      {OrdinaryLamp::kBig1To4, 10}, {OrdinaryLamp::kAnyLamp, 24}, {OrdinaryLamp::kBig1To4, 1},
      {OrdinaryLamp::kSmall, 49},   {OrdinaryLamp::kBig1To4, 10}};
  OddsRange big_bar_countdown{40, 69};
  OddsRange small_bar_countdown{35, 59};
  OddsRange train_countdown{15, 44};
  std::int32_t small_pay = 2;
  std::int32_t small_bar_pay = 100;
  std::int32_t big_1_pay = 5;
  std::array<std::int32_t, 3> big_2_4_pays = {10, 15, 20};  // one drawn per run
  std::array<std::int32_t, 3> big_5_7_pays = {20, 30, 40};
  std::int32_t big_bar_pay = 500;
  // Send lights sent by the big bar, big 5, big 7, big 6 and small bar lamps.
  std::array<OddsRange, 5> send_lights = {{{5, 5}, {1, 2}, {2, 3}, {2, 3}, {2, 3}}};
  friend bool operator==(const LittleMaryOdds&, const LittleMaryOdds&) = default;
};

struct DoubleUpOdds {
  // Suit 1..4, big, small, suits 2 and 3, suits 1 and 4.
  std::array<std::int32_t, 8> pays = {4, 4, 4, 4, 3, 3, 2, 2};
  std::int64_t level_bonus = 500000;
  friend bool operator==(const DoubleUpOdds&, const DoubleUpOdds&) = default;
};

struct OddsConfig {
  PokerOdds poker;
  LittleMaryOdds little_mary;
  DoubleUpOdds double_up;
  friend bool operator==(const OddsConfig&, const OddsConfig&) = default;
};

// The table a game's rules read, kept with its records: a set of records starts from the one
// given to it (the configuration's), else from the defaults.
struct ActiveOddsRecord {
  OddsConfig odds;
};
const OddsConfig& ActiveOdds();
void SetActiveOdds(const OddsConfig& odds);

// Reads the "odds" section into odds: each field that is missing, of the wrong shape, out of
// range or inconsistent (a chance table whose parts do not add up, a range upside down, a
// negative pay) is a problem naming it, and keeps its default.
void ReadOddsSection(const nlohmann::json& section, OddsConfig& odds,
                     std::vector<std::string>& problems);

}  // namespace pa
