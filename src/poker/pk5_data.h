#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/record_fields.h"
#include "poker/card.h"
#include "poker/cardinfo.h"
#include "poker/hand_block.h"
#include "poker/hand_type.h"
#include "shell/shared_flags.h"

namespace pa {

class GameObject;

// The poker rules and the game's poker record: hand types, the deck, the steered
// shuffle and the hand-type counters behind the steering. Card arrays are spans, of compact
// Cards (the poker round's, the workbench's) or of the compare game's CARDINFO records; hand
// block p1p2 of an array is its entries p1p2 * 5 .. p1p2 * 5 + 4.
class PK5_Data {
 public:
  using HandTypeCounts = std::array<std::int32_t, 10>;

// The poker screen's message dialog object, handed on to the compare game.
#define PA_PK5_DATA_SCREEN_FIELDS(X) X(GameObject*, Tip, nullptr)

// The state the driver's dump shows, in the dump's order. CompareScore is the stake handed
// between the poker screen and the compare game; WinType_Cnt[t] counts the rounds since a hand
// of type t was made (index 0: since any win; index 9 counts rounds and restarts at a Royal
// Flush); a steering plant runs when its watched counter reaches Next_Pa1, 4 or 5, which is
// then redrawn (not stored: every run starts from these values).
#define PA_PK5_DATA_DUMPED_FIELDS(X)               \
  X(std::int64_t, CompareScore, 100)               \
  X(HandTypeCounts, WinType_Cnt, HandTypeCounts{}) \
  X(std::int32_t, Next_Pa1, 5)                     \
  X(std::int32_t, Next_Pa4, 10)                    \
  X(std::int32_t, Next_Pa5, 20)

  PA_PK5_DATA_SCREEN_FIELDS(PA_DECLARE_RECORD_FIELD)
  PA_PK5_DATA_DUMPED_FIELDS(PA_DECLARE_RECORD_FIELD)
  // Every run starts from the active odds' thresholds.
  PK5_Data();

  // The current game's.
  static PK5_Data& Get() { return GameRecords().Get<PK5_Data>(); }

  // Calls visit(name, value) for each field the dump shows, in order.
  template <class Visit>
  void VisitDumpedFields(Visit visit) const {
    PA_PK5_DATA_DUMPED_FIELDS(PA_VISIT_RECORD_FIELD)
  }

  // Hand-type names indexed by type 0..9: Chinese and English.
  static constexpr std::array<std::string_view, 10> WinType_C = {
      "輸!!",  "大一對(7↑)", "兩 對", "三 條",  "順 子",
      "同 花", "葫 蘆",      "四 梅", "同花順", "同花大順"};
  static constexpr std::array<std::string_view, 10> WinType_E = {
      "Lose!!", "7Pair or Better", "Two Pair",       "Three of a kind", "Straight",
      "Flush",  "Full House",      "Four of a kind", "Straight Flush",  "Royal Flush"};

  // Every straight the game knows, as ascending 0-based ranks (rank - 1).
  // The Ace plays low (first row) or high (A 10 J Q K); no straight wraps round.
  static constexpr std::array<std::array<std::int32_t, 5>, 10> Pa5 = {{
      {0, 1, 2, 3, 4},
      {2, 3, 4, 5, 6},
      {3, 4, 5, 6, 7},
      {4, 5, 6, 7, 8},
      {5, 6, 7, 8, 9},
      {6, 7, 8, 9, 10},
      {7, 8, 9, 10, 11},
      {8, 9, 10, 11, 12},
      {0, 9, 10, 11, 12},
      {1, 2, 3, 4, 5},
  }};
  static constexpr std::int32_t Pa5length = static_cast<std::int32_t>(Pa5.size());

  // WinType of a hand that was not in play.
  static constexpr int kNotInPlay = 99;

  // Rebuilds the ordered deck: suit 1 Ace..King, then suits 2, 3 and 4.
  static void InitCard(std::span<CARDINFO, 52> AllPa);
  static void InitCard(std::span<Card, 52> deck);

  // The hand type 0..9 of hand block p1p2; 0 when the block does not lie inside pa. Inline,
  // so that loops over many hands (odds tables) keep the classifier's constants in registers.
  static int FindPaType(int p1p2, std::span<const CARDINFO> pa) { return TypeOfBlock(p1p2, pa); }
  static int FindPaType(int p1p2, std::span<const Card> cards) { return TypeOfBlock(p1p2, cards); }
  // The single hand tests, each on its own (FindPaType applies them in priority order);
  // false when the block does not lie inside pa. Cards need not be distinct.
  static bool FindPa9(int p1p2, std::span<const CARDINFO> pa);  // Royal Flush
  static bool FindPa8(int p1p2, std::span<const CARDINFO> pa);  // Straight Flush
  static bool FindPa7(int p1p2, std::span<const CARDINFO> pa);  // some rank exactly 4 times
  static bool FindPa6(int p1p2, std::span<const CARDINFO> pa);  // Full House
  static bool FindPa5(int p1p2, std::span<const CARDINFO> pa);  // Flush
  static bool FindPa4(int p1p2, std::span<const CARDINFO> pa);  // Straight
  static bool FindPa3(int p1p2, std::span<const CARDINFO> pa);  // some rank exactly 3 times
  static bool FindPa2(int p1p2, std::span<const CARDINFO> pa);  // Two Pair
  static bool FindPa1(int p1p2, std::span<const CARDINFO> pa);  // a pair of A or 7..K

  // Shuffles a deck built by InitCard and plants at most one flush, straight or high pair
  // at the top when the counters have reached their thresholds: ShuffleCards with the game's
  // random source, then PlantDue.
  static void RandomCard(std::span<CARDINFO, 52> AllPa);
  static void RandomCard(std::span<Card, 52> deck);
  // Fisher-Yates: each position takes a card drawn from those not yet placed, so every order
  // of the deck is equally likely. A template, so that a caller holding a concrete generator
  // (the workbench playing millions of rounds) draws without a virtual call.
  template <class CardT, class Random>
  static void ShuffleCards(std::span<CardT, 52> AllPa, Random& random) {
    for (int i = static_cast<int>(AllPa.size()) - 1; i > 0; --i) {
      std::swap(AllPa[static_cast<std::size_t>(i)],
                AllPa[static_cast<std::size_t>(random.Range(0, i + 1))]);
    }
  }
  // The plant whose counter has reached its threshold, if any, with the game's random
  // source; returns the hand type planted (5 flush, 4 straight, 1 high pair), 0 for none.
  static int PlantDue(std::span<CARDINFO, 52> AllPa);
  static int PlantDue(std::span<Card, 52> deck);
  static void Get_RandomPa1(std::span<CARDINFO, 52> AllPa);
  static void Get_RandomPa4(std::span<CARDINFO, 52> AllPa);
  static void Get_RandomPa5(std::span<CARDINFO, 52> AllPa);

  // The round-end update the poker screen runs after the draw: classifies each hand h with
  // in_play[h] (the screen's Card_Sw) among the 25 entries, updates and stores the counters,
  // and returns the type of each hand, kNotInPlay for the others.
  static std::array<int, 5> UpdateWinTypeCnt(std::span<const Card, 25> hands,
                                             const std::array<bool, 5>& in_play);
  // The same update without storing the counters, for the workbench's rounds, which never
  // reach the player's settings.
  static std::array<int, 5> CountWinTypes(std::span<const Card, 25> hands,
                                          const std::array<bool, 5>& in_play);

  // The counters in the settings store under "My5PK_Type".
  static void SaveMy5PK_Type();
  static void LoadMy5PK_Type();

 private:
  template <class CardT>
  static int TypeOfBlock(int p1p2, std::span<const CardT> cards) {
    if (!HandBlockInside(p1p2, cards.size())) return 0;
    return hand_type::Classify(cards.data() + HandBlockStart(p1p2));
  }
};

}  // namespace pa
