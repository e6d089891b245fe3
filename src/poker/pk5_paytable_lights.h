#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"

namespace pa {

class Image;
class Play5PK;

// Whether the paytable row of a hand type (1..9) is lit: while the player chooses holds, the
// type the deal already made in the first hand; once the round's result is on show, every
// type that won it.
bool PaytableRowLit(const Play5PK& ui, int type);

// Lights the paytable row of the hand the deal made until the draw, then of every hand type
// that won the round until the next round starts. It only watches the poker screen.
class Pk5PaytableLights final : public Component {
 public:
  std::string_view TypeName() const override { return "Pk5PaytableLights"; }

  // Filled by the template: row i is hand type i + 1.
  Play5PK* PlayUI = nullptr;
  std::array<Image*, 9> Img_PayLit{};

  void OnFrame() override;
  bool RowLit(int row) const;
};

}  // namespace pa
