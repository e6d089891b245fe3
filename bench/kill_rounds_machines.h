#pragma once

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
  // A member of the kept round's document without which the round's end is not fixed yet
  // (the double-up's deck is shuffled when it opens: one opened after the restart draws
  // from the new game's random numbers); nullptr when the kept round fixes its end.
  const char* decided_part = nullptr;
};

const std::vector<MachineRow>& Machines();

}  // namespace pa::kill_rounds
