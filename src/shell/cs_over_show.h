#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace pa {

class GameObject;
class Label;

// The Little Mary summary shown on the way out: the bet and win totals of the visit, and a
// Next button that lets the controller go on to the lobby.
class Cs_OverShow final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_OverShow"; }

  // Shows both totals in plain decimal and stores what Next does. A visit that staked
  // nothing shows one short line in place of the two zero totals.
  void Set_Show(std::int64_t bet, std::int64_t win, const std::string& mode);
  void Fun_Btn_Next();

  Label* Txt_Bet = nullptr;
  Label* Txt_win = nullptr;
  std::vector<GameObject*> TotalRows;  // the totals' titles and figures
  Label* Txt_NothingStaked = nullptr;

 private:
  std::string GoMode;
};

}  // namespace pa
