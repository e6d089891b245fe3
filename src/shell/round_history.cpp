/*
 * Keeps a machine's last rounds as one JSON list in the settings store, under the key its
 * RoundHistory names. Reading goes through ReadStored, which checks the size, the JSON, each
 * entry's fields and then, through history.lines, the machine's own detail. It returns the good
 * rounds together with a description of what was wrong; LoadRounds ignores that description, while
 * CheckStoredRounds acts on it. Writing replaces the whole list.
 */
#include "shell/round_history.h"

#include "platform/json_check.h"
#include "platform/log.h"
#include "platform/services.h"
#include "shell/record_json.h"

namespace pa {
namespace {

struct StoredRounds {
  std::vector<RoundEntry> rounds;  // oldest first
  std::string problem;             // empty when the stored list is sound
};

// The stored text as a JSON list; what is wrong with it otherwise.
std::optional<std::string> ParseList(const std::string& text, nlohmann::json& list) {
  // Measured before parsing, so an oversized text costs no parse.
  if (text.size() > kMaxStoredHistoryBytes) {
    return std::to_string(text.size()) + " bytes is more than a list of rounds takes";
  }
  if (auto fault = ParseOutsideJson(text, list)) return fault;
  if (!list.is_array()) return "it is no list of rounds";
  return std::nullopt;
}

StoredRounds ReadStored(const RoundHistory& history) {
  StoredRounds stored;
  const std::string text = GameStore().GetString(history.key);
  if (text.empty()) return stored;
  nlohmann::json list;
  if (auto fault = ParseList(text, list)) {
    stored.problem = *fault;
    return stored;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::optional<RoundEntry> entry = RoundEntryFromJson(list[i]);
    if (!entry || !history.lines(entry->detail)) {
      // A bad round is skipped and the rest still read. Each one overwrites the message, so with
      // rounds 2 and 5 bad, problem names round 5.
      stored.problem = "round " + std::to_string(i + 1) + " " + QuoteJson(list[i]) +
                       " is none of this machine's rounds";
      continue;
    }
    stored.rounds.push_back(std::move(*entry));
  }
  if (stored.rounds.size() > kKeptRounds) {
    if (stored.problem.empty()) {
      stored.problem = std::to_string(stored.rounds.size()) + " rounds, more than " +
                       std::to_string(kKeptRounds);
    }
    // The list runs oldest first, so the surplus goes from the front: of 12 good rounds the first
    // 2 are dropped.
    stored.rounds.erase(stored.rounds.begin(), stored.rounds.end() - kKeptRounds);
  }
  return stored;
}

void Store(const RoundHistory& history, const std::vector<RoundEntry>& rounds) {
  nlohmann::json list = nlohmann::json::array();
  for (const RoundEntry& entry : rounds) list.push_back(ToJson(entry));
  GameStore().SetString(history.key, list.dump());
}

}  // namespace

nlohmann::json ToJson(const RoundEntry& entry) {
  // RoundEntryFromJson looks for these same field names; renaming one on one side only would make
  // stored rounds unreadable.
  return {{"stake", entry.stake}, {"win", entry.win}, {"detail", entry.detail}};
}

std::optional<RoundEntry> RoundEntryFromJson(const nlohmann::json& value) {
  const std::optional<std::int32_t> stake = IntField(value, "stake", 0, kMostCredits);
  const std::optional<std::int32_t> win = IntField(value, "win", 0, kMostCredits);
  if (!stake || !win) return std::nullopt;
  const auto detail = value.find("detail");
  // Only the shape of detail is checked here; whether it is a round of the machine is left to
  // history.lines.
  if (detail == value.end() || !detail->is_object()) return std::nullopt;
  return RoundEntry{*stake, *win, *detail};
}

std::vector<RoundEntry> LoadRounds(const RoundHistory& history) {
  return ReadStored(history).rounds;
}

void KeepRound(const RoundHistory& history, const RoundEntry& entry) {
  // ReadStored would drop such a round at the next load, so it is refused before it can push out
  // an older, readable one.
  if (!history.lines(entry.detail)) {
    Log::Error(std::string(history.key) + ": a round " + QuoteJson(entry.detail) +
               " that would not read back is not kept");
    return;
  }
  std::vector<RoundEntry> rounds = LoadRounds(history);
  rounds.push_back(entry);
  // LoadRounds gives at most kKeptRounds, so one more round needs at most one removal.
  if (rounds.size() > kKeptRounds) rounds.erase(rounds.begin());
  Store(history, rounds);
  GameStore().Save();
}

void CheckStoredRounds(const RoundHistory& history) {
  const StoredRounds stored = ReadStored(history);
  if (stored.problem.empty()) return;
  // Comes before Store, so that the list is set aside as found and not as trimmed. With no
  // readable round, nothing is written back.
  GameStore().SetAside(history.key, stored.problem);
  if (!stored.rounds.empty()) Store(history, stored.rounds);
  GameStore().Save();
}

void AddSettingTypes(const RoundHistory& history, SettingTypes& types) {
  types.emplace(history.key, SettingType::String);
}

}  // namespace pa
