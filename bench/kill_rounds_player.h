#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kill_rounds_child.h"
#include "kill_rounds_machines.h"

namespace pa::kill_rounds {

// One script line as the player sent it, with the game's frame count once it had run.
struct SentLine {
  std::string line;
  std::int64_t frame_after = 0;
};

// A round of a session: it runs in the frames after first_frame up to last_frame, and ends
// with the balance shown then.
struct PlayedRound {
  std::int64_t first_frame = 0;
  std::int64_t last_frame = 0;
  std::int64_t balance = 0;
};

// What a session sent and the rounds it played: enough to run it again to any frame.
struct SessionRecord {
  std::vector<SentLine> lines;
  std::vector<PlayedRound> rounds;

  // The script that runs the session on from the end of frame `from` (0: its start) to the
  // end of frame `to`: the lines between, the lines that run through either cut there.
  std::string ScriptBetween(std::int64_t from, std::int64_t to) const;
  // The frames, from first to last, after which the player pressed something.
  std::vector<std::int64_t> PressFrames(std::int64_t first, std::int64_t last) const;
  // The round whose frames hold the given one, or null.
  const PlayedRound* RoundAt(std::int64_t frame) const;
};

// The dump's value at a dotted path as text ("" where there is none).
std::string DumpText(const nlohmann::json& dump, const std::string& path);
// The balance the machine's screen shows.
std::int64_t ShownBalance(const MachineRow& machine, const nlohmann::json& dump);

// Plays a machine as the row's fixed player through a running game, recording what it sends.
class FixedPlayer {
 public:
  FixedPlayer(const MachineRow& machine, GameChild& game) : machine_(machine), game_(game) {}

  // From the start of the game through the lobby to the machine: the first dump there, once
  // it is ready for a stake, or (after a kill) a moment after it opens, a round taken up or not.
  nlohmann::json OpenMachine(bool ready_for_stakes);
  nlohmann::json SetFirstStakes();
  // Plays until the round ends: the round taken up (under_way), or the next one begun.
  nlohmann::json FinishRound(nlohmann::json dump, bool under_way);

  // The frame after which the last round began.
  std::int64_t RoundBegan() const { return round_began_; }
  const SessionRecord& Record() const { return record_; }

 private:
  nlohmann::json Run(const std::string& lines);
  const PlayerMove* MoveFor(const nlohmann::json& dump) const;

  const MachineRow& machine_;
  GameChild& game_;
  SessionRecord record_;
  std::int64_t frame_ = 0;
  std::int64_t round_began_ = 0;
};

// A whole uninterrupted session of the machine on a fresh folder.
SessionRecord PlaySession(const MachineRow& machine, const GameLaunch& launch, int rounds);

}  // namespace pa::kill_rounds
