/*
 * Converts between card words and card numbers through two letter tables, in which a letter's
 * position gives the rank or suit less one. Reading and writing share the tables, so what CardText
 * writes ParseCard reads back.
 */
#include "odds/card_text.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "odds/card_index.h"
#include "odds/poker_rule.h"

namespace pa::odds {
namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "shdc";
constexpr std::array<const char*, 4> kSuitSymbols = {"\u2660", "\u2665", "\u2666", "\u2663"};

// 1..13, or 0 for no rank.
int RankOfText(std::string_view text) {
  // The only rank of two characters; "T" reaches the same value by its position, 9 + 1.
  if (text == "10") return 10;
  if (text.size() != 1) return 0;
  const auto at =
      kRankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

std::optional<int> ParseCard(std::string_view word) {
  if (word.size() < 2) return std::nullopt;
  const int rank = RankOfText(word.substr(0, word.size() - 1));
  const auto suit =
      kSuitLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(word.back()))));
  if (rank == 0 || suit == std::string_view::npos) return std::nullopt;
  // For "Jh", J is at position 10 and h at 1, so rank 11 and suit 2 give card 41.
  return CardIndex(rank, static_cast<int>(suit) + 1);
}

std::optional<std::vector<int>> ParseCards(std::string_view words) {
  std::vector<int> cards;
  for (std::size_t start = 0; start < words.size();) {
    // Without a further space find returns npos, which min cuts to the end of the text. Repeated
    // spaces give an empty word, which is skipped, so blank text yields an empty list rather than
    // nothing.
    const std::size_t end = std::min(words.find(' ', start), words.size());
    if (end > start) {
      const std::optional<int> card = ParseCard(words.substr(start, end - start));
      if (!card) return std::nullopt;
      cards.push_back(*card);
    }
    start = end + 1;
  }
  return cards;
}

std::string CardText(int card) {
  return {kRankLetters[static_cast<std::size_t>(RankOf(card) - 1)],
          kSuitLetters[static_cast<std::size_t>(SuitOf(card) - 1)]};
}

std::string CardSymbolText(int card) {
  return RankName(RankOf(card)) + kSuitSymbols[static_cast<std::size_t>(SuitOf(card) - 1)];
}

}  // namespace pa::odds
