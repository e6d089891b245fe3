/*
 * Moves a compare round on by changing CompareRound and the caller's stake. A level runs
 * DealHistoryCard until FinishHistoryRow is true, then JudgeGuess on the card at c_inx, and after
 * a win CollectWin, CountUpStep until true, and EndLevel. SettledCompareStake works out from
 * Play_PA what the stake comes to if the level is settled at that point. The last two functions
 * derive the visible cards from the same state without changing it.
 */
#include "poker/compare_round.h"

#include "poker/count_up.h"
#include "poker/pk5_data.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

const CARDINFO& At(const CompareRound& round, std::int32_t position) {
  return round.AllPa[static_cast<std::size_t>(position)];
}

bool IsDealt(std::int32_t position) { return position >= 0 && position < kCompareDealtCards; }

// The deck position the first history slot shows, once the whole row is dealt. After the
// fifth level the deal position is moved back for a level that is never dealt.
std::int32_t RowStart(const CompareRound& round) {
  return round.Lv > kCompareLevels ? round.c_inx - 1 : round.c_inx - kCompareHistoryCards;
}

// From the reveal until the level ends, and after a lost guess, the compare card shows.
bool CompareCardShown(const CompareRound& round) {
  switch (round.Play_PA) {
    case CompareFlow::kCkCompare:
    case CompareFlow::kShowAdd:
    case CompareFlow::kDoAdd:
    case CompareFlow::kDelay:
      return true;
    case CompareFlow::kShowOver:
      return round.Lv <= kCompareLevels;
    default:
      return false;
  }
}

}  // namespace

CompareDeck OrderedCompareDeck() {
  CompareDeck deck;
  PK5_Data::InitCard(deck);
  return deck;
}

void RestartRound(CompareRound& round) {
  const CompareFlow flow = round.Play_PA;
  round = CompareRound{};
  round.Play_PA = flow;
}

const CARDINFO& CompareCard(const CompareRound& round) { return At(round, round.c_inx); }

DealtCard DealHistoryCard(CompareRound& round) {
  // The slot and its card are taken before both counters step on.
  const DealtCard dealt{round.c_inx1, CompareCard(round)};
  ++round.c_inx;
  ++round.c_inx1;
  return dealt;
}

bool FinishHistoryRow(CompareRound& round) {
  if (round.c_inx1 < kCompareHistoryCards) return false;
  round.c_inx1 = 0;
  return true;
}

bool JudgeGuess(CompareRound& round, std::int64_t& stake) {
  round.Cmp_WinScore = CompareWin(stake, round.c_type, CompareCard(round));
  if (round.Cmp_WinScore > 0) return true;
  stake = 0;
  return false;
}

void CollectWin(CompareRound& round, std::int64_t stake) {
  // Cmp_WinScore holds the whole payout until here; taking the stake off leaves the gain, so 10
  // staked and 40 won counts up 30.
  round.Cmp_WinScore = SubtractStake(round.Cmp_WinScore, stake);
  round.NeedAddScore = round.Cmp_WinScore;
}

bool CountUpStep(CompareRound& round, std::int64_t& stake) {
  const std::int64_t moved = CountUpChunk(round.NeedAddScore);
  round.NeedAddScore -= moved;
  stake = AddStake(stake, moved);
  return round.NeedAddScore <= 0;
}

bool EndLevel(CompareRound& round, std::int64_t& stake) {
  round.c_type = 0;
  ++round.Lv;
  // The row began at s and c_inx is now s + kCompareHistoryCards, the compare card; this makes it
  // s + 1. The next row thus drops the oldest card and ends with the compare card just played.
  round.c_inx -= kCompareHistoryCards - 1;
  if (round.Lv <= kCompareLevels) return false;
  stake = AddStake(stake, ActiveOdds().double_up.level_bonus);
  return true;
}

std::int64_t SettledCompareStake(const CompareRound& round, std::int64_t stake) {
  switch (round.Play_PA) {
    case CompareFlow::kCkCompare: {
      const std::int64_t won = CompareWin(stake, round.c_type, CompareCard(round));
      return won > 0 ? won : 0;
    }
    case CompareFlow::kShowAdd:
      return round.Cmp_WinScore;
    case CompareFlow::kDoAdd:
      // Part of the gain may already be in the stake, so only the rest is added: 10 staked, 40 won
      // and 12 moved gives 22 + 18 = 40.
      return AddStake(stake, round.NeedAddScore);
    case CompareFlow::kDelay:
      // EndLevel has not raised Lv yet, so >= here matches its test after the increment.
      return round.Lv >= kCompareLevels ? AddStake(stake, ActiveOdds().double_up.level_bonus)
                                        : stake;
    default:
      return stake;
  }
}

std::array<std::int32_t, kCompareHistoryCards> ShownHistoryRow(const CompareRound& round) {
  std::array<std::int32_t, kCompareHistoryCards> row{};
  const bool dealing = round.Play_PA == CompareFlow::kIni5Card;
  if (round.Play_PA == CompareFlow::kNothing) return row;
  // Both counters step together while dealing, so their difference stays at the row's first
  // position.
  const std::int32_t start = dealing ? round.c_inx - round.c_inx1 : RowStart(round);
  const std::int32_t shown = dealing ? round.c_inx1 : kCompareHistoryCards;
  for (std::int32_t k = 0; k < shown; ++k) {
    if (IsDealt(start + k)) row[static_cast<std::size_t>(k)] = At(round, start + k).Num;
  }
  return row;
}

std::int32_t ShownCompareCard(const CompareRound& round) {
  return CompareCardShown(round) && IsDealt(round.c_inx) ? CompareCard(round).Num : 0;
}

}  // namespace pa
