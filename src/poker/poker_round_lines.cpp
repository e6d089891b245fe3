// The history page's lines of a poker round.
#include <array>
#include <span>

#include "poker/pk5_data.h"
#include "poker/poker_round_record.h"
#include "shell/bilingual_text.h"
#include "shell/history_lines.h"

namespace pa {
namespace {

// "Bet 10 a hand · 3 hands".
constexpr BilingualText kBet{"每手押分 ", "Bet "};
// English puts "a hand" behind the amount while the Chinese label says it in front, so the Chinese
// tail is the separator alone.
constexpr BilingualText kBetTail{" · ", " a hand · "};
// Chinese has one form for both counts; the pair exists so that PokerRoundLines can choose by
// number for either language.
constexpr BilingualText kOneHand{" 手", " hand"};
constexpr BilingualText kHands{" 手", " hands"};
constexpr BilingualText kDealt{"發牌：", "Dealt: "};
constexpr BilingualText kHeld{"保留：", "Held: "};
constexpr BilingualText kHeldNone{"無", "none"};
// The % marks the place of the hand's number, which PokerRoundLines passes to Filled.
constexpr BilingualText kHand{"第 % 手：", "Hand %: "};
constexpr BilingualText kDoubleUp{"比倍 ", "Double "};
constexpr BilingualText kOn{"押", "on"};
constexpr BilingualText kPokerWon{"猜中", "won"};
constexpr BilingualText kPokerLost{"猜錯", "lost"};
constexpr BilingualText kStakeAfter{"押分", "stake"};
// The double-up's bet types 1..8: a suit, big, small, the red or the black suits.
constexpr std::array<BilingualText, 8> kGuesses = {{{"\u2660", "\u2660"},
                                                    {"\u2665", "\u2665"},
                                                    {"\u2666", "\u2666"},
                                                    {"\u2663", "\u2663"},
                                                    {"大", "Big"},
                                                    {"小", "Small"},
                                                    {"\u2665\u2666", "\u2665\u2666"},
                                                    {"\u2660\u2663", "\u2660\u2663"}}};
// Suits 1..4 of a card number: spades, hearts, diamonds, clubs.
constexpr std::array<const char*, 4> kLineSuits = {"\u2660", "\u2665", "\u2666", "\u2663"};
constexpr std::array<const char*, 13> kLineRanks = {"A", "2", "3",  "4", "5", "6", "7",
                                                    "8", "9", "10", "J", "Q", "K"};

// Card numbers run suit by suit, thirteen ranks each: 26 gives index 25, rank 12 and suit 1, so
// K♥. The number must be 1..52; a 0 would wrap to a huge index and miss both tables.
std::string CardFace(std::int32_t num) {
  const auto index = static_cast<std::size_t>(num - 1);
  std::string face = kLineRanks[index % 13];
  face += kLineSuits[index / 13];
  return face;
}

std::string Cards(std::span<const std::int32_t> cards) {
  std::string text;
  for (std::int32_t card : cards) {
    // The space goes in front of each card but the first, so the text neither starts nor ends with
    // one.
    if (!text.empty()) text += ' ';
    text += CardFace(card);
  }
  return text;
}

// Reads the language setting at each call, so lines built after a change of language use the new
// names. The type must be a valid index into the name tables.
std::string TypeName(std::int32_t type) {
  const auto& names = GsData::Get().LanguageMode == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
  return std::string(names[static_cast<std::size_t>(type)]);
}

// Picks the dealt cards whose hold flag is set, in dealt order: cards 1 and 14 held out of five
// give "Held: A♠ A♥", and no hold at all gives "Held: none".
std::string HeldLine(const PokerRoundRecord& round) {
  std::vector<std::int32_t> held;
  for (std::size_t i = 0; i < 5; ++i) {
    if (round.held[i]) held.push_back(round.dealt[i]);
  }
  return kHeld.Get() + (held.empty() ? kHeldNone.Get() : Cards(held));
}

// "Double 1: K♥ on Big, won · stake 90", the stake on a line of its own when it is long.
std::vector<std::string> StepLines(const DoubleUpStep& step) {
  // Guess types count from 1 and kGuesses from 0, hence the minus one: guess 5 reads entry 4, Big.
  // Card, guess and result form a single part, so that the stake is the piece that can move to
  // another line.
  return PackedLines(kDoubleUp.Get() + std::to_string(step.level) + kLineColon.Get(),
                     {CardFace(step.card) + " " + kOn.Get() + " " +
                          kGuesses[static_cast<std::size_t>(step.guess - 1)].Get() +
                          kLineComma.Get() + (step.won ? kPokerWon : kPokerLost).Get(),
                      kStakeAfter.Get() + " " + std::to_string(step.stake_after)});
}

}  // namespace

std::vector<std::string> PokerRoundLines(const PokerRoundRecord& round) {
  const std::size_t hands = round.hands.size();
  std::vector<std::string> lines = {kBet.Get() + std::to_string(round.bet) + kBetTail.Get() +
                                        std::to_string(hands) +
                                        (hands == 1 ? kOneHand : kHands).Get(),
                                    kDealt.Get() + Cards(round.dealt)};
  lines.push_back(HeldLine(round));
  for (std::size_t h = 0; h < round.hands.size(); ++h) {
    const PokerHandRecord& hand = round.hands[h];
    // The number is the hand's position in the record, which leaves out hands not in play: if the
    // second hand sat out, the third one on the table appears as hand 2.
    AppendLines(lines, PackedLines(Filled(kHand, h + 1),
                                   {Cards(hand.cards),
                                    TypeName(hand.type) + " " + std::to_string(hand.pay)}));
  }
  for (const DoubleUpStep& step : round.double_up) AppendLines(lines, StepLines(step));
  return lines;
}

}  // namespace pa
