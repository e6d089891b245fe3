#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pa::kill_rounds {

// A dump's value at a dotted path ("flows.Play5PK", "poker.IsCardHold.0") read as text.
struct DumpIs {
  const char* path;
  const char* value;
};

// What the fixed player does when every condition holds: the script lines it sends (presses,
// then frames; an `until` only as the last line). A move that takes a stake begins a round.
struct PlayerMove {
  std::vector<DumpIs> when;
  const char* lines;
  bool begins_round = false;
};

// One machine as the kill tool plays it: how it is reached from the lobby, the stakes set
// once before the first round, the moves of a player who holds, stakes and guesses the same
// way every time, the states that tell a round's end and a machine with no round open, and
// where its screen shows the balance and its store keeps a round under way. The balance
// leaving settles is the one the store holds after the game is stopped as leaving would.
struct MachineRow {
  const char* name;
  const char* balance;     // a dump path
  const char* kept_round;  // a key of settings.json
  const char* lobby_button;
  const char* opened;  // an `until` line: the machine is open and ready for its first stake
  const char* first_stakes;
  DumpIs round_over;
  DumpIs no_round;
  std::vector<PlayerMove> moves;
  // Whether the kept round's document (its JSON) fixes the round's end: a draw still to come
  // (a double-up not yet open shuffles its deck when it opens, a once-more run due is drawn
  // when it runs) takes the restarted game's random numbers. nullptr: every kept round does.
  bool (*end_fixed)(const nlohmann::json& kept) = nullptr;
};

const std::vector<MachineRow>& Machines();

}  // namespace pa::kill_rounds
