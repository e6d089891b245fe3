#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa {

// Every draw scripted, an in-memory store, and the machine's record at its start values
// before and after each test.
class MaLiRules : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game

  ScriptedRandom random_;
  SettingsStore store_;
  ScopedServices services_{{nullptr, &random_, &store_}};
};

using Bets = std::array<std::int32_t, 8>;

// The round of the current game, which the rules under test change.
inline MaLiRound& LiveRound() { return MaLiData01::Get().round; }

}  // namespace pa
