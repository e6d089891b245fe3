#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/help_page.h"

namespace pa {

class Scene;

// One line beside the game, in the help panel's three columns; a lit line stands for a win
// of the round on show.
struct SideRow {
  std::array<std::string, 3> cells;
  bool lit = false;

  bool operator==(const SideRow&) const = default;
};

// What a machine shows beside the game where the window has room for it (a landscape
// window): a title and a few lines, in the current language.
struct SideContent {
  std::string title;
  std::vector<SideRow> rows;

  bool Empty() const { return title.empty() && rows.empty(); }
  bool operator==(const SideContent&) const = default;
};

// A help page's title and lines, none lit.
SideContent SideContentOf(const HelpPage& page);

// A screen's controller with something to show beside the game. Asked every frame the
// window draws, so it follows the language, the stakes and the round as they change.
class OffersSideContent {
 public:
  virtual SideContent BesideGame() const = 0;

 protected:
  ~OffersSideContent() = default;
};

// What the current screen shows beside the game; empty for a screen that offers nothing
// (the lobby, the loading screen).
SideContent SideContentOf(const Scene& scene);

}  // namespace pa
