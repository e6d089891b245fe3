// The hand-type counters: the round-end update and their stored form, the ten counters in
// decimal joined by ",".
#include <charconv>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_data.h"
#include "shell/credits.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

// A whole piece of decimal digits, optionally signed with "-", inside the 32-bit range.
bool ParseCounter(std::string_view piece, std::int32_t& value) {
  const char* end = piece.data() + piece.size();
  std::int32_t parsed = 0;
  const auto [ptr, ec] = std::from_chars(piece.data(), end, parsed);
  if (piece.empty() || ec != std::errc() || ptr != end) return false;
  value = parsed;
  return true;
}

// The counters' update after a round.
std::array<int, 5> CountTypes(std::span<const Card, 25> hands, const std::array<bool, 5>& in_play) {
  auto& counts = PK5_Data::Get().WinType_Cnt;
  // A stored counter can be anywhere in the 32-bit range, so it stops at the top.
  for (int t = 0; t <= 8; ++t) counts[t] = AddCredits(counts[t], 1);

  std::array<int, 5> types{};
  int round_sum = 0;
  for (int h = 0; h < 5; ++h) {
    if (!in_play[h]) {
      types[h] = PK5_Data::kNotInPlay;
      continue;
    }
    const int t = PK5_Data::FindPaType(h, hands);
    types[h] = t;
    if (t > 0) counts[t] = 0;
    round_sum += t;
  }
  if (round_sum > 0) counts[0] = 0;
  counts[9] = AddCredits(counts[9], 1);
  return types;
}

}  // namespace

std::array<int, 5> PK5_Data::UpdateWinTypeCnt(std::span<const Card, 25> hands,
                                              const std::array<bool, 5>& in_play) {
  const std::array<int, 5> types = CountWinTypes(hands, in_play);
  SaveMy5PK_Type();
  return types;
}

std::array<int, 5> PK5_Data::CountWinTypes(std::span<const Card, 25> hands,
                                           const std::array<bool, 5>& in_play) {
  return CountTypes(hands, in_play);
}

void PK5_Data::SaveMy5PK_Type() {
  std::string text;
  for (std::size_t i = 0; i < Get().WinType_Cnt.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(Get().WinType_Cnt[i]);
  }
  SettingsStore& store = GameStore();
  store.SetString(keys::kMy5PKType, text);
  store.Save();
}

void PK5_Data::LoadMy5PK_Type() {
  const SettingsStore& store = GameStore();
  if (!store.HasKey(keys::kMy5PKType)) {
    SaveMy5PK_Type();
    return;
  }
  const std::string text = store.GetString(keys::kMy5PKType);
  Log::Info(std::string(keys::kMy5PKType) + ":" + text);

  // Pieces beyond the tenth are ignored; a bad piece leaves its counter as it was.
  std::string_view rest = text;
  for (std::size_t i = 0; i < Get().WinType_Cnt.size(); ++i) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    if (!ParseCounter(piece, Get().WinType_Cnt[i])) {
      Log::Error(std::string(keys::kMy5PKType) + ": piece " + std::to_string(i + 1) + " '" +
                 std::string(piece) + "' is not a 32-bit decimal number; counter " +
                 std::to_string(i) + " keeps " + std::to_string(Get().WinType_Cnt[i]));
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace pa
