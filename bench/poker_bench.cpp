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

using pa::Card;
using pa::CARDINFO;
using pa::PK5_Data;

// Each figure below is taken for the compact cards the workbench plays and for the
// screens' 36-byte records.
template <class CardT>
std::array<CardT, 52> FreshDeck() {
  std::array<CardT, 52> deck;
  PK5_Data::InitCard(deck);
  return deck;
}

// Every five-card hand once, in lexicographic order of deck positions.
template <class CardT>
void BM_FindPaTypeAllHands(benchmark::State& state) {
  const auto deck = FreshDeck<CardT>();
  for (auto _ : state) {
    int sum = 0;
    pa::ForEachFiveCardHand(
        deck, [&](const std::array<CardT, 5>& hand) { sum += PK5_Data::FindPaType(0, hand); });
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_hand"] = benchmark::Counter(
      static_cast<double>(pa::kAllFiveCardHands),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_TEMPLATE(BM_FindPaTypeAllHands, Card)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindPaTypeAllHands, CARDINFO)->Unit(benchmark::kMillisecond);

// Hands dealt from shuffled decks, laid out as consecutive hand blocks, so the types come in
// no order a branch predictor could learn.
template <class CardT>
std::vector<CardT> RandomHands(int hands) {
  pa::Pcg32Random random(2024);
  std::vector<CardT> cards(static_cast<std::size_t>(hands) * 5);
  auto deck = FreshDeck<CardT>();
  for (std::size_t h = 0; h < cards.size(); h += 5) {
    for (std::size_t i = 0; i < 5; ++i) {  // a partial shuffle deals five distinct cards
      std::swap(deck[i], deck[static_cast<std::size_t>(random.Range(static_cast<int>(i), 52))]);
      cards[h + i] = deck[i];
    }
  }
  return cards;
}

template <class CardT, class PerHand>
void OverRandomHands(benchmark::State& state, PerHand per_hand) {
  const int hands = static_cast<int>(state.range(0));
  const std::vector<CardT> cards = RandomHands<CardT>(hands);
  for (auto _ : state) {
    int sum = 0;
    for (int h = 0; h < hands; ++h) sum += per_hand(h, std::span<const CardT>(cards));
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_hand"] = benchmark::Counter(
      hands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 1M hands stream from memory (5 MB of Cards, 180 MB of records); 16K hands stay in the
// cache.
template <class CardT>
void BM_FindPaTypeRandomHands(benchmark::State& state) {
  OverRandomHands<CardT>(
      state, [](int h, std::span<const CardT> cards) { return PK5_Data::FindPaType(h, cards); });
}
BENCHMARK_TEMPLATE(BM_FindPaTypeRandomHands, Card)
    ->Arg(1 << 20)
    ->Arg(1 << 14)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindPaTypeRandomHands, CARDINFO)
    ->Arg(1 << 20)
    ->Arg(1 << 14)
    ->Unit(benchmark::kMillisecond);

// The floor under the figures above: reading the rank and suit of every card, nothing more.
template <class CardT>
void BM_ReadRandomHands(benchmark::State& state) {
  OverRandomHands<CardT>(state, [](int h, std::span<const CardT> cards) {
    int sum = 0;
    for (const CardT& card : cards.subspan(static_cast<std::size_t>(h) * 5, 5)) {
      sum += pa::CardRank(card) ^ pa::CardSuit(card);
    }
    return sum;
  });
}
BENCHMARK_TEMPLATE(BM_ReadRandomHands, Card)
    ->Arg(1 << 20)
    ->Arg(1 << 14)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReadRandomHands, CARDINFO)
    ->Arg(1 << 20)
    ->Arg(1 << 14)
    ->Unit(benchmark::kMillisecond);

// One shuffle of a deck that stays shuffled from call to call (the counters stay below the
// thresholds, so no plant runs).
void BM_RandomCard(benchmark::State& state) {
  pa::Pcg32Random random(7);
  pa::ScopedServices services({nullptr, &random, nullptr});
  const pa::ScopedRecords game;
  auto deck = FreshDeck<CARDINFO>();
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
