#pragma once

// The Little Mary big/small gamble, read off the machine's own rule by walking every draw:
// per streak level, the chance of a right guess and what a credit gambled there returns.
#include <array>
#include <optional>
#include <string>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"

namespace pa::odds {

inline constexpr int kGambleLevels = MaLiData01::kCompareMaxLv + 1;

struct GambleLevel {
  double win_chance = 0;         // a right guess (big or small alike)
  double return_per_credit = 0;  // what the win is worth after one guess, per credit
  double reach_chance = 0;       // of reaching this level with right guesses from level 0
};

struct LittleMaryGamble {
  std::array<GambleLevel, kGambleLevels> levels{};
  std::optional<std::string> error;  // the guesses big and small did not pay alike
};

LittleMaryGamble ReadLittleMaryGamble();

}  // namespace pa::odds
