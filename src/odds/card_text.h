#pragma once

// Cards as a player writes them: a rank (A, 2..9, T or 10, J, Q, K) and a suit (s, h, d, c
// for suits 1..4, the rows of the card sheet: spades, hearts, diamonds, clubs), "Jh", "Ts".
// The one place that turns such words into the workbench's card numbers and back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pa::odds {

// The card (0..51) a word names, either case; nothing for a word that names none.
std::optional<int> ParseCard(std::string_view word);
// Cards as words separated by spaces ("Jh Jd 7c"); nothing when a word names no card.
std::optional<std::vector<int>> ParseCards(std::string_view words);
// "Jh", "Ts": the form ParseCard reads.
std::string CardText(int card);
// "J♥", "10♠": the form a page shows.
std::string CardSymbolText(int card);

}  // namespace pa::odds
