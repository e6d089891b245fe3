#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "poker/all_hands.h"
#include "poker/pk5_data.h"

namespace {

using pa::CARDINFO;
using pa::PK5_Data;

std::array<CARDINFO, 52> FreshDeck() {
  std::array<CARDINFO, 52> deck;
  PK5_Data::InitCard(deck);
  return deck;
}

// Every five-card hand once, in lexicographic order of deck positions.
void BM_FindPaTypeAllHands(benchmark::State& state) {
  const auto deck = FreshDeck();
  for (auto _ : state) {
    int sum = 0;
    pa::ForEachFiveCardHand(
        deck, [&](const std::array<CARDINFO, 5>& hand) { sum += PK5_Data::FindPaType(0, hand); });
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_hand"] = benchmark::Counter(
      static_cast<double>(pa::kAllFiveCardHands),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FindPaTypeAllHands)->Unit(benchmark::kMillisecond);

// Hands dealt from shuffled decks, laid out as consecutive hand blocks, so the types come in
// no order a branch predictor could learn.
std::vector<CARDINFO> RandomHands(int hands) {
  pa::Pcg32Random random(2024);
  std::vector<CARDINFO> cards(static_cast<std::size_t>(hands) * 5);
  auto deck = FreshDeck();
  for (std::size_t h = 0; h < cards.size(); h += 5) {
    for (std::size_t i = 0; i < 5; ++i) {  // a partial shuffle deals five distinct cards
      std::swap(deck[i], deck[static_cast<std::size_t>(random.Range(static_cast<int>(i), 52))]);
      cards[h + i] = deck[i];
    }
  }
  return cards;
}

template <class PerHand>
void OverRandomHands(benchmark::State& state, PerHand per_hand) {
  const int hands = static_cast<int>(state.range(0));
  const std::vector<CARDINFO> cards = RandomHands(hands);
  for (auto _ : state) {
    int sum = 0;
    for (int h = 0; h < hands; ++h) sum += per_hand(h, cards);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_hand"] = benchmark::Counter(
      hands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 1M hands (180 MB) stream from memory; 16K hands (2.9 MB) stay in the cache.
void BM_FindPaTypeRandomHands(benchmark::State& state) {
  OverRandomHands(
      state, [](int h, std::span<const CARDINFO> cards) { return PK5_Data::FindPaType(h, cards); });
}
BENCHMARK(BM_FindPaTypeRandomHands)->Arg(1 << 20)->Arg(1 << 14)->Unit(benchmark::kMillisecond);

// The floor under the figures above: reading the rank and suit of every card, nothing more.
void BM_ReadRandomHands(benchmark::State& state) {
  OverRandomHands(state, [](int h, std::span<const CARDINFO> cards) {
    int sum = 0;
    for (const CARDINFO& card : cards.subspan(static_cast<std::size_t>(h) * 5, 5)) {
      sum += card.cValue ^ card.cType;
    }
    return sum;
  });
}
BENCHMARK(BM_ReadRandomHands)->Arg(1 << 20)->Arg(1 << 14)->Unit(benchmark::kMillisecond);

// One shuffle of a deck that stays shuffled from call to call (the counters stay below the
// thresholds, so no plant runs).
void BM_RandomCard(benchmark::State& state) {
  pa::Pcg32Random random(7);
  pa::ScopedServices services({nullptr, &random, nullptr});
  const pa::ScopedRecords game;
  auto deck = FreshDeck();
  for (auto _ : state) {
    PK5_Data::RandomCard(deck);
    benchmark::DoNotOptimize(deck.data());
  }
}
BENCHMARK(BM_RandomCard);

// What a poker round does: rebuild the deck, then shuffle it.
void BM_InitCardThenRandomCard(benchmark::State& state) {
  pa::Pcg32Random random(7);
  pa::ScopedServices services({nullptr, &random, nullptr});
  const pa::ScopedRecords game;
  std::array<CARDINFO, 52> deck;
  for (auto _ : state) {
    PK5_Data::InitCard(deck);
    PK5_Data::RandomCard(deck);
    benchmark::DoNotOptimize(deck.data());
  }
}
BENCHMARK(BM_InitCardThenRandomCard);

}  // namespace
