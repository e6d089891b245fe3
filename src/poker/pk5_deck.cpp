// Building, shuffling and steering the deck.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "poker/pk5_data.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

constexpr int kDeckSize = 52;
constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr int kNotFound = -1;

// The ranks of the pair plant: Ace, then 7 to King.
constexpr std::array<int, 8> kHighPairRanks = {1, 7, 8, 9, 10, 11, 12, 13};

// A threshold redrawn after its plant, both ends of the configured range included.
std::int32_t Redraw(RandomSource& random, const OddsRange& range) {
  return random.Range(range.lo, range.hi + 1);
}

// A plant's line, built only when something hears it: the workbench runs plants by the million.
template <class MakeLine>
void LogPlant(MakeLine make_line) {
  if (Log::Listening(LogLevel::Info)) Log::Info(make_line());
}

int NextPosition(int position) { return position + 1 == kDeckSize ? 0 : position + 1; }

template <class CardT>
CardT& At(std::span<CardT, 52> deck, int position) {
  return deck[static_cast<std::size_t>(position)];
}

// Swaps the cards at the recorded positions into start, start + 1, ... in order. The
// positions were recorded before the first swap and are not followed up, so a recorded
// position inside the run can move an already planted card out again.
template <class CardT, std::size_t N>
void MoveToTop(std::span<CardT, 52> deck, int start, const std::array<int, N>& positions) {
  for (std::size_t j = 0; j < N; ++j) {
    if (positions[j] == kNotFound) continue;  // only a deck InitCard did not build lacks one
    std::swap(At(deck, start + static_cast<int>(j)), At(deck, positions[j]));
  }
}

// Puts the five recorded positions in a random order, logging each exchange.
void MixPositions(std::array<int, 5>& positions, RandomSource& random) {
  for (int idx = 0; idx < 5; ++idx) {
    const int q = random.Range(0, 5);
    if (q == idx) continue;
    auto& here = positions[static_cast<std::size_t>(idx)];
    auto& there = positions[static_cast<std::size_t>(q)];
    std::swap(here, there);
    LogPlant([&] { return std::to_string(here) + "," + std::to_string(there); });
  }
}

// Calls place(position, suit, rank) for each place of the ordered deck.
template <class Place>
void ForEachOrderedPlace(Place place) {
  for (int s = 1; s <= kSuits; ++s) {
    for (int v = 1; v <= kRanks; ++v) place((s - 1) * kRanks + (v - 1), s, v);
  }
}

template <class CardT>
void PlantPair(std::span<CardT, 52> deck) {
  RandomSource& random = GameRandom();
  const int v = kHighPairRanks[static_cast<std::size_t>(random.Range(0, 8))];
  LogPlant([&] { return "AI Pa1:" + std::to_string(v); });

  std::array<int, 2> found = {kNotFound, kNotFound};
  std::size_t count = 0;
  int a = random.Range(0, kDeckSize);
  for (int step = 0; step < kDeckSize && count < found.size(); ++step) {
    if (CardRank(At(deck, a)) == v) found[count++] = a;
    a = NextPosition(a);
  }

  MoveToTop(deck, random.Range(0, 6), found);
  PK5_Data::Get().Next_Pa1 = Redraw(random, ActiveOdds().poker.pair_plant.redraw);
}

template <class CardT>
void PlantStraight(std::span<CardT, 52> deck) {
  RandomSource& random = GameRandom();
  const auto& row = PK5_Data::Pa5[static_cast<std::size_t>(random.Range(0, PK5_Data::Pa5length))];

  // Each search starts where the previous one found its card.
  std::array<int, 5> found;
  found.fill(kNotFound);
  int a = random.Range(0, kDeckSize);
  for (int idx = 0; idx < 5; ++idx) {
    const int wanted = row[static_cast<std::size_t>(idx)] + 1;
    for (int step = 0; step < kDeckSize; ++step) {
      if (CardRank(At(deck, a)) == wanted) {
        found[static_cast<std::size_t>(idx)] = a;
        break;
      }
      a = NextPosition(a);
    }
    LogPlant([&] { return std::to_string(idx) + " cPa:" + std::to_string(wanted); });
  }

  MixPositions(found, random);
  MoveToTop(deck, random.Range(0, 2), found);
  PK5_Data::Get().Next_Pa4 = Redraw(random, ActiveOdds().poker.straight_plant.redraw);
}

template <class CardT>
void PlantFlush(std::span<CardT, 52> deck) {
  RandomSource& random = GameRandom();
  const int suit = random.Range(1, kSuits + 1);

  // Each search looks first at the card after the previous find, so the five differ.
  std::array<int, 5> found;
  found.fill(kNotFound);
  int a = random.Range(0, kDeckSize);
  for (auto& position : found) {
    for (int step = 0; step < kDeckSize; ++step) {
      a = NextPosition(a);
      if (CardSuit(At(deck, a)) == suit) {
        position = a;
        break;
      }
    }
  }

  MixPositions(found, random);
  MoveToTop(deck, random.Range(0, 2), found);
  PK5_Data::Get().Next_Pa5 = Redraw(random, ActiveOdds().poker.flush_plant.redraw);
}

template <class CardT>
int PlantDueIn(std::span<CardT, 52> deck) {
  const auto& counts = PK5_Data::Get().WinType_Cnt;
  if (counts[5] >= PK5_Data::Get().Next_Pa5) {
    Log::Info("AI Pa5 !!");
    PlantFlush(deck);
    return 5;
  }
  if (counts[4] >= PK5_Data::Get().Next_Pa4) {
    Log::Info("AI Pa4 !!");
    PlantStraight(deck);
    return 4;
  }
  if (counts[0] >= PK5_Data::Get().Next_Pa1) {
    PlantPair(deck);
    return 1;
  }
  return 0;
}

}  // namespace

void PK5_Data::InitCard(std::span<CARDINFO, 52> AllPa) {
  ForEachOrderedPlace([&](int k, int s, int v) {
    CARDINFO& card = At(AllPa, k);
    card.cSw = 1;
    card.Num = k + 1;
    card.cType = s;
    card.cValue = v;
    card.ccValue = static_cast<float>(std::min(v, 10));
  });
}

void PK5_Data::InitCard(std::span<Card, 52> deck) {
  ForEachOrderedPlace([&](int k, int s, int v) { At(deck, k) = Card(v, s); });
}

void PK5_Data::RandomCard(std::span<CARDINFO, 52> AllPa) {
  ShuffleCards(AllPa, GameRandom());
  PlantDue(AllPa);
}

void PK5_Data::RandomCard(std::span<Card, 52> deck) {
  ShuffleCards(deck, GameRandom());
  PlantDue(deck);
}

int PK5_Data::PlantDue(std::span<CARDINFO, 52> AllPa) { return PlantDueIn(AllPa); }
int PK5_Data::PlantDue(std::span<Card, 52> deck) { return PlantDueIn(deck); }

void PK5_Data::Get_RandomPa1(std::span<CARDINFO, 52> AllPa) { PlantPair(AllPa); }
void PK5_Data::Get_RandomPa4(std::span<CARDINFO, 52> AllPa) { PlantStraight(AllPa); }
void PK5_Data::Get_RandomPa5(std::span<CARDINFO, 52> AllPa) { PlantFlush(AllPa); }

}  // namespace pa
