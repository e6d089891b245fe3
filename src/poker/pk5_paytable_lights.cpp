/*
 * Decides which paytable rows are lit by reading the shared play flow and the round's cards and
 * win types. PaytableRowLit holds the rule, and the component applies it to its nine images once a
 * frame. Nothing is remembered between frames, so the lights follow the flow without being told of
 * a change.
 */
#include "poker/pk5_paytable_lights.h"

#include <algorithm>
#include <string>

#include "platform/game_object.h"
#include "platform/image.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"

namespace pa {
namespace {

// The states in which the round's result stands on the screen.
constexpr Pk5Flow kResultStates[] = {Pk5Flow::kWaitShowWin, Pk5Flow::kShowWin,
                                     Pk5Flow::kCompareOk,   Pk5Flow::kWaitNext,
                                     Pk5Flow::kWaitNext01,  Pk5Flow::kWaitNext02};

bool ResultShown() {
  return std::find(std::begin(kResultStates), std::end(kResultStates), Play5PK::Shared().Play_PA) !=
         std::end(kResultStates);
}

// The deal's five cards stand untouched until the draw turns the free ones down.
bool DealtHandMade(const Play5PK& ui, int type) {
  // The state is tested first, so the cards are evaluated only while holds are being chosen.
  return Play5PK::Shared().Play_PA == Pk5Flow::kSltHold &&
         PK5_Data::FindPaType(0, std::span<const Card>(ui.Round.PlayerCi)) == type;
}

}  // namespace

bool PaytableRowLit(const Play5PK& ui, int type) {
  if (DealtHandMade(ui, type)) return true;
  // WinType counts only in the result states; whatever it holds at other times lights nothing.
  return ResultShown() && std::find(ui.Round.WinType.begin(), ui.Round.WinType.end(),
                                    static_cast<std::int32_t>(type)) != ui.Round.WinType.end();
}

void Pk5PaytableLights::OnFrame() {
  for (std::size_t row = 0; row < Img_PayLit.size(); ++row) {
    if (Img_PayLit[row] == nullptr) continue;
    // Row 0 stands for type 1. Without a poker screen every light present is switched off.
    const bool lit = PlayUI != nullptr && PaytableRowLit(*PlayUI, static_cast<int>(row + 1));
    Img_PayLit[row]->Object().SetActive(lit);
  }
}

bool Pk5PaytableLights::RowLit(int row) const {
  if (row < 0 || row >= static_cast<int>(Img_PayLit.size())) return false;
  const Image* light = Img_PayLit[static_cast<std::size_t>(row)];
  return light != nullptr && light->Object().ActiveSelf();
}

}  // namespace pa
