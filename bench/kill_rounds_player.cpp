/*
 * Plays a machine by a fixed table of moves and keeps a timed record of every script line sent,
 * from which any stretch of the session can be scripted again. Each exchange goes through Run,
 * which sends text, takes a dump and checks the player's own frame count against the game's.
 * FinishRound loops from dump to move to the next dump until the round's end state shows.
 * PlaySession ties it together: open the machine, set the stakes once, then pass each round's last
 * dump on as the next round's first.
 */
#include "kill_rounds_player.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace pa::kill_rounds {
namespace {

using Json = nlohmann::json;

// A player with nothing to do lets the game run this long before it looks again.
constexpr const char* kLetItRun = "frames 6\n";
// A machine opened after a kill has taken up its round by then.
constexpr const char* kOpening = "frames 30\n";
// Every round ends well within this many looks at the game.
constexpr int kMostMovesARound = 3000;

// getline strips the newline and it is put back, so joined lines form a valid script again.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

// The frames a line runs, where the line itself says (-1 for an `until`).
std::int64_t FramesOfLine(const std::string& line) {
  if (line.starts_with("frames ")) return std::stoll(line.substr(7));
  return line.starts_with("until ") ? -1 : 0;
}

bool Holds(const Json& dump, const DumpIs& condition) {
  return DumpText(dump, condition.path) == condition.value;
}

}  // namespace

std::string DumpText(const Json& dump, const std::string& path) {
  const Json* at = &dump;
  std::istringstream parts(path);
  for (std::string part; std::getline(parts, part, '.');) {
    if (at->is_object() && at->contains(part)) {
      at = &(*at)[part];
    } else if (at->is_array() && !part.empty() &&
               std::all_of(part.begin(), part.end(), ::isdigit) && std::stoul(part) < at->size()) {
      at = &(*at)[std::stoul(part)];
    } else {
      return "";
    }
  }
  // Strings come back without quotes and other values as JSON text, so a boolean false matches the
  // condition value "false" and the number 1 matches "1".
  return at->is_string() ? at->get<std::string>() : at->dump();
}

std::int64_t ShownBalance(const MachineRow& machine, const Json& dump) {
  return std::stoll(DumpText(dump, machine.balance));
}

// With lines ending at frames 1, 7 and 13, the script from 3 to 10 is "frames 4" (the rest of the
// line ending at 7) and then "frames 3" (the start of the one ending at 13).
std::string SessionRecord::ScriptBetween(std::int64_t from, std::int64_t to) const {
  std::string script;
  std::int64_t before = 0;  // the frame the line starts after
  bool past_from = from == 0;
  for (const SentLine& sent : lines) {
    const std::int64_t start = before;
    before = sent.frame_after;
    if (!past_from) {
      if (sent.frame_after < from) continue;
      past_from = true;  // the line that ran through `from`: what is left of it, if anything
      // This line has already run in full, but presses sent right after it carry the same frame
      // count and still belong to the script.
      if (sent.frame_after == from) continue;
      const std::int64_t end = std::min(sent.frame_after, to);
      script += "frames " + std::to_string(end - from) + "\n";
      if (end == to) return script;
      continue;
    }
    if (sent.frame_after < to) {
      script += sent.line;
      continue;
    }
    script += sent.frame_after == to ? sent.line : "frames " + std::to_string(to - start) + "\n";
    return script;
  }
  throw std::runtime_error("the session ends before frame " + std::to_string(to));
}

std::vector<std::int64_t> SessionRecord::PressFrames(std::int64_t first, std::int64_t last) const {
  std::vector<std::int64_t> frames;
  for (const SentLine& sent : lines) {
    const bool press = sent.line.starts_with("press ") || sent.line.starts_with("key ");
    // A press runs no frames itself, so presses sent together give the same frame several times.
    if (press && first <= sent.frame_after && sent.frame_after <= last) {
      frames.push_back(sent.frame_after);
    }
  }
  return frames;
}

const PlayedRound* SessionRecord::RoundAt(std::int64_t frame) const {
  for (const PlayedRound& round : rounds) {
    // first_frame is the count before the opening press, so it lies outside: a round from 10 to 50
    // holds 11 to 50.
    if (round.first_frame < frame && frame <= round.last_frame) return &round;
  }
  return nullptr;
}

Json FixedPlayer::Run(const std::string& text) {
  const std::vector<std::string> lines = LinesOf(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::int64_t frames = FramesOfLine(lines[i]);
    // How long an `until` ran is known only from the dump afterwards, so lines behind it could not
    // be given their frames.
    if (frames < 0 && i + 1 != lines.size())
      throw std::runtime_error("an until before the end of a move");
    frame_ += std::max<std::int64_t>(frames, 0);
    record_.lines.push_back({lines[i], frame_});
  }
  game_.Send(text);
  Json dump = game_.Dump();
  const std::int64_t frame = dump["frame"];
  if (!lines.empty() && FramesOfLine(lines.back()) < 0) {
    frame_ = record_.lines.back().frame_after = frame;
  } else if (frame != frame_) {
    throw std::runtime_error("the game is at frame " + std::to_string(frame) + ", not " +
                             std::to_string(frame_));
  }
  return dump;
}

Json FixedPlayer::OpenMachine(bool ready_for_stakes) {
  Run("until screen MyGameLobby 40\n");
  return Run(std::string("press ") + machine_.lobby_button + "\nframes 1\n" +
             (ready_for_stakes ? machine_.opened : kOpening));
}

Json FixedPlayer::SetFirstStakes() { return Run(machine_.first_stakes); }

// The first matching move wins, so the table's order matters: poker's hold moves stand before the
// draw, which asks only for the same state.
const PlayerMove* FixedPlayer::MoveFor(const Json& dump) const {
  for (const PlayerMove& move : machine_.moves) {
    if (std::all_of(move.when.begin(), move.when.end(),
                    [&](const DumpIs& condition) { return Holds(dump, condition); })) {
      return &move;
    }
  }
  return nullptr;
}

// The end state counts only once a round has begun, because Little Mary rests in the same state
// before and after a round. In poker the OK press on the finished round begins the next one, and
// the DEAL that follows leaves round_began_ alone.
Json FixedPlayer::FinishRound(Json dump, bool under_way) {
  bool began = under_way;
  if (under_way) round_began_ = frame_;
  for (int i = 0; i < kMostMovesARound; ++i) {
    if (began && Holds(dump, machine_.round_over)) return dump;
    const PlayerMove* move = MoveFor(dump);
    if (move != nullptr && move->begins_round && !began) {
      began = true;
      round_began_ = frame_;
    }
    dump = Run(move != nullptr ? move->lines : kLetItRun);
  }
  throw std::runtime_error(std::string(machine_.name) + ": the round did not end; at frame " +
                           std::to_string(frame_) + " the flows are " + dump["flows"].dump());
}

SessionRecord PlaySession(const MachineRow& machine, const GameLaunch& launch, int rounds) {
  GameChild game(launch);
  FixedPlayer player(machine, game);
  player.OpenMachine(true);
  Json dump = player.SetFirstStakes();
  SessionRecord record;
  for (int r = 0; r < rounds; ++r) {
    dump = player.FinishRound(std::move(dump), false);
    record.rounds.push_back({player.RoundBegan(), dump["frame"], ShownBalance(machine, dump)});
  }
  record.lines = player.Record().lines;
  game.Finish();
  return record;
}

}  // namespace pa::kill_rounds
