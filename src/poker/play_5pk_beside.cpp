// What the poker screen shows beside the game in a landscape window.
#include "poker/pk5_help.h"
#include "poker/pk5_help_texts.h"
#include "poker/pk5_paytable_lights.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_format.h"

namespace pa {

SideContent Play5PK::BesideGame() const {
  SideContent side = SideContentOf(Pk5PaytablePage(BaseRate));
  // The head of the column of pays at the bet stands from the start, at a bet of 0 too, so
  // the columns stay where they are when the first bet comes.
  SideRow head;
  head.cells[2] = pk5_help_text::kPaysAtBet.Get() + GroupedNumber(Round.TotalBet);
  const int types = static_cast<int>(BaseRate.size());
  for (int type = types; type >= 1; --type) {
    SideRow& row = side.rows[static_cast<std::size_t>(types - type)];
    if (Round.TotalBet > 0) row.cells[2] = GroupedNumber(HandPay(BaseRate, type, Round.TotalBet));
    row.lit = PaytableRowLit(*this, type);
  }
  side.rows.insert(side.rows.begin(), std::move(head));
  return side;
}

}  // namespace pa
