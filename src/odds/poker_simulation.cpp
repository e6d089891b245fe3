#include "odds/poker_simulation.h"

#include <algorithm>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "odds/card_index.h"
#include "odds/parallel.h"
#include "odds/simulation_records.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_data.h"

namespace pa::odds {
namespace {

constexpr int kBatchesPerWorker = 64;

// The plant a deal got, by the hand type the machine planted.
std::optional<Plant> PlantOfType(int planted) {
  switch (planted) {
    case 5:
      return Plant::kFlush;
    case 4:
      return Plant::kStraight;
    case 1:
      return Plant::kHighPair;
    default:
      return std::nullopt;
  }
}

struct Tally {
  std::int64_t rounds = 0;
  std::int64_t hands = 0;
  std::int64_t pay = 0;
  std::array<std::int64_t, kHandTypes> final_type{};
  std::array<std::int64_t, kPlants> plants{};
  std::array<double, kBatchesPerWorker> batch_pay{};
  std::array<double, kBatchesPerWorker> batch_hands{};
};
static_assert(std::is_trivially_copyable_v<Tally>);

// Five dealt cards as the hold table numbers them: each key is a card's number times 8 plus
// its place, in ascending order, and index is the set's entry in the table.
struct DealtSet {
  std::array<int, 5> keys;
  std::size_t index = 0;
};

DealtSet SetOfDeal(std::span<const Card, 25> cards) {
  DealtSet set;
  auto& keys = set.keys;
  for (int i = 0; i < 5; ++i) {  // insertion sort suits five
    int key = cards[static_cast<std::size_t>(i)].Index() * 8 + i;
    int j = i;
    for (; j > 0 && keys[static_cast<std::size_t>(j - 1)] > key; --j) {
      keys[static_cast<std::size_t>(j)] = keys[static_cast<std::size_t>(j - 1)];
    }
    keys[static_cast<std::size_t>(j)] = key;
  }
  std::int64_t index = 0;
  for (int i = 0; i < 5; ++i) index += Choose(keys[static_cast<std::size_t>(i)] / 8, i + 1);
  set.index = static_cast<std::size_t>(index);
  return set;
}

// The table's hold mask (over the sorted keys) as a mask over the dealt places.
int HoldPlaces(const DealtSet& set, int mask) {
  int places = 0;
  for (int i = 0; i < 5; ++i) {
    if ((mask >> i) & 1) places |= 1 << (set.keys[static_cast<std::size_t>(i)] % 8);
  }
  return places;
}

// One worker's machine: like the screen, it keeps its deck and hands from round to round.
class Machine {
 public:
  Machine(const PokerSimulationRequest& request, const HoldTable& holds, int worker)
      : request_(request),
        holds_(holds),
        random_(request.seed, static_cast<std::uint64_t>(worker)) {
    for (int t = 0; t < kHandTypes; ++t)
      pays_[static_cast<std::size_t>(t)] = PayOf(request.rule, t);
    for (int h = 0; h < request.hands; ++h) in_play_[static_cast<std::size_t>(h)] = true;
    PK5_Data::InitCard(ordered_);
  }

  // Plays the rounds with the machine's records fresh, into tally's batch.
  void Play(std::int64_t rounds, Tally& tally) {
    SettingsStore store;  // in memory: a simulation never touches the player's settings
    const ScopedThreadServices services({nullptr, &random_, &store, nullptr});
    const SimulationRecords records;
    if (!request_.steering) {
      PK5_Data::Get().Next_Pa1 = PK5_Data::Get().Next_Pa4 = PK5_Data::Get().Next_Pa5 =
          std::numeric_limits<std::int32_t>::max();
    }
    const std::int64_t per_batch =
        std::max<std::int64_t>(1, (rounds + kBatchesPerWorker - 1) / kBatchesPerWorker);
    ShuffleAhead();
    for (std::int64_t r = 0; r < rounds; ++r)
      PlayRound(tally, static_cast<std::size_t>(r / per_batch), r + 1 < rounds);
  }

 private:
  // One round as the screen plays it: hand 0 gets the top five cards, every other hand in
  // play shows hand 0's held cards, and the draw fills the free places in order, each place
  // across the hands in play, from the deck's next cards. The deck was shuffled ahead; the
  // next round's is shuffled while the hold table's entry for this deal is fetched from
  // memory (the table is megabytes), which draws from the generator in the screen's order:
  // each shuffle after the previous round's plant, before this round's.
  void PlayRound(Tally& tally, std::size_t batch, bool more) {
    deck_ = next_deck_;
    if (const auto plant = PlantOfType(PK5_Data::PlantDue(deck_)))
      ++tally.plants[static_cast<std::size_t>(*plant)];

    std::copy_n(deck_.begin(), 5, hands_.begin());
    const DealtSet dealt = SetOfDeal(hands_);
    __builtin_prefetch(&holds_[dealt.index]);
    if (more) ShuffleAhead();
    const int held = HoldPlaces(dealt, holds_[dealt.index]);
    std::size_t next = 5;
    for (int place = 0; place < 5; ++place) {
      const bool keep = (held >> place) & 1;
      for (int h = 0; h < request_.hands; ++h) {
        hands_[static_cast<std::size_t>(5 * h + place)] =
            keep ? hands_[static_cast<std::size_t>(place)] : deck_[next++];
      }
    }
    const std::array<int, 5> types = PK5_Data::CountWinTypes(hands_, in_play_);
    std::int64_t pay = 0;
    for (int h = 0; h < request_.hands; ++h) {
      const int type = TypeUnderRule(types[static_cast<std::size_t>(h)], h);
      ++tally.final_type[static_cast<std::size_t>(type)];
      pay += pays_[static_cast<std::size_t>(type)];
    }
    ++tally.rounds;
    tally.hands += request_.hands;
    tally.pay += pay;
    tally.batch_pay[batch] += static_cast<double>(pay);
    tally.batch_hands[batch] += request_.hands;
  }

  // InitCard's deck, kept from the start, then the shuffle of the screen's RandomCard,
  // drawing from the generator itself rather than through the service; PlayRound plants
  // from the same generator.
  void ShuffleAhead() {
    next_deck_ = ordered_;
    PK5_Data::ShuffleCards(std::span(next_deck_), random_);
  }

  // The machine's type, or the rule's own when it pays pairs from another rank.
  int TypeUnderRule(int machine_type, int h) const {
    if (request_.rule.pair_from == kMachinePairFrom) return machine_type;
    std::array<int, 5> cards;
    for (int i = 0; i < 5; ++i)
      cards[static_cast<std::size_t>(i)] = hands_[static_cast<std::size_t>(5 * h + i)].Index();
    return HandTypeOf(request_.rule, cards);
  }

  const PokerSimulationRequest& request_;
  const HoldTable& holds_;
  Pcg32Random random_;
  std::array<std::int64_t, kHandTypes> pays_{};
  std::array<bool, 5> in_play_{};
  std::array<Card, 52> ordered_{};
  std::array<Card, 52> next_deck_{};
  std::array<Card, 52> deck_{};
  std::array<Card, 25> hands_{};
};

Tally PlayShare(const PokerSimulationRequest& request, const HoldTable& holds, int worker,
                int workers) {
  const std::int64_t share = request.rounds / workers + (worker < request.rounds % workers ? 1 : 0);
  Tally tally;
  Machine(request, holds, worker).Play(share, tally);
  return tally;
}

}  // namespace

PokerSimulation SimulatePoker(const PokerSimulationRequest& request) {
  return SimulatePoker(request, BestHolds(request.rule, request.threads));
}

PokerSimulation SimulatePoker(const PokerSimulationRequest& request, const HoldTable& holds) {
  PokerSimulation result;
  result.request = request;
  result.request.hands = std::clamp(request.hands, 1, 5);
  const int workers = static_cast<int>(std::min<std::int64_t>(
      ResolveThreads(request.threads), std::max<std::int64_t>(request.rounds, 1)));
  result.request.threads = workers;
  // Each worker's share is the same whichever thread plays it (a build without threads plays
  // them all on this one), so the figures depend on the seed and the workers alone.
  std::vector<Tally> tallies(static_cast<std::size_t>(workers));
  ParallelPieces(workers, tallies.size(), 1, [&](int, std::size_t begin, std::size_t end) {
    for (std::size_t worker = begin; worker < end; ++worker) {
      tallies[worker] = PlayShare(result.request, holds, static_cast<int>(worker), workers);
    }
  });
  std::vector<double> sums;
  std::vector<double> counts;
  for (const Tally& tally : tallies) {
    result.rounds += tally.rounds;
    result.hands += tally.hands;
    result.pay += tally.pay;
    for (int t = 0; t < kHandTypes; ++t)
      result.final_type[static_cast<std::size_t>(t)] +=
          tally.final_type[static_cast<std::size_t>(t)];
    for (int p = 0; p < kPlants; ++p)
      result.plants[static_cast<std::size_t>(p)] += tally.plants[static_cast<std::size_t>(p)];
    sums.insert(sums.end(), tally.batch_pay.begin(), tally.batch_pay.end());
    counts.insert(counts.end(), tally.batch_hands.begin(), tally.batch_hands.end());
  }
  result.return_per_hand = BatchMeansInterval(sums, counts);
  return result;
}

}  // namespace pa::odds
