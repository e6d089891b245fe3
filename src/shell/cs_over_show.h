#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace pa {

class Label;

// The Little Mary summary shown on the way out: the bet and win totals of the visit, and a
// Next button that lets the controller go on to the lobby.
class Cs_OverShow final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_OverShow"; }

  // Shows both totals in plain decimal and stores what Next does.
  void Set_Show(std::int64_t bet, std::int64_t win, const std::string& mode);
  void Fun_Btn_Next();

  Label* Txt_Bet = nullptr;
  Label* Txt_win = nullptr;

 private:
  std::string GoMode;
};

}  // namespace pa
