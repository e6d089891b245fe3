/*
 * Draws results on the shared MaLiData01 round with stake 0 and sorts them by ResultKind into
 * counts and longest gaps. The draws run down and reload that round's own countdowns, so a tally
 * leaves the shared state changed.
 */
#include "little_mary/ma_li_odds.h"

#include <algorithm>

#include "platform/services.h"

namespace pa {
namespace {

// Closes a run: keeps the longest so far and starts the next from 0.
void EndRun(std::int64_t& run, std::int64_t& longest) {
  longest = std::max(longest, run);
  run = 0;
}

}  // namespace

ResultDrawCounts TallyResultDraws(std::int64_t draws) {
  ResultDrawCounts counts;
  std::int64_t since_big_bar = 0;
  std::int64_t since_small_bar = 0;
  std::int64_t ordinary_since_train = 0;
  MaLiRound& round = MaLiData01::Get().round;
  for (std::int64_t i = 0; i < draws; ++i) {
    // Only a negative balance refuses a draw.
    if (!GetSoloGameResult(round, MaLiData01::Get().MyCoins, 0, GameRandom())) break;
    const std::int32_t lamp = round.R_LightNum;
    ++counts.draws;
    ++counts.lamps_all[static_cast<std::size_t>(lamp)];
    ++since_big_bar;
    const MaLiResultKind kind = ResultKind(round);
    if (kind == MaLiResultKind::BigBar) {
      ++counts.big_bars;
      EndRun(since_big_bar, counts.longest_between_big_bars);
      continue;
    }
    // Big bars have left the loop body above, so this run counts only the other draws: small, big,
    // ordinary, small gives a run of 2 for the second small bar.
    ++since_small_bar;
    if (kind == MaLiResultKind::Train) {
      ++counts.trains;
      EndRun(ordinary_since_train, counts.longest_ordinary_between_trains);
    } else if (kind == MaLiResultKind::SmallBar) {
      ++counts.small_bars;
      EndRun(since_small_bar, counts.longest_between_small_bars);
    } else {
      ++counts.ordinary;
      ++counts.lamps_ordinary[static_cast<std::size_t>(lamp)];
      ++ordinary_since_train;
    }
  }
  // A run still open when the series ends isn't in the longest values.
  return counts;
}

}  // namespace pa
