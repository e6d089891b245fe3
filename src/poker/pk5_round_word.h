#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace pa {

class Label;
class Play5PK;

// The poker screen's word for where the round stands, where the win is shown while that
// says nothing: "No win" once a round has ended without one, and the stake the round has
// taken ("Bet 60") from the next round's OK until the deal, since that stake leaves the
// credits with nothing else moving. It only watches the poker screen.
class Pk5RoundWord final : public Component {
 public:
  std::string_view TypeName() const override { return "Pk5RoundWord"; }

  // Filled by the template; Txt_RoundWord's object is shown only while it has a word.
  Play5PK* PlayUI = nullptr;
  Label* Txt_RoundWord = nullptr;

  void OnFrame() override;

  // The word for the poker screen as it stands ("" for none).
  static std::string WordFor(const Play5PK& ui);
};

}  // namespace pa
