/*
 * Reports the Little Mary state as JSON for the dump. The screen's parts first look up the open
 * screen and give a discarded value without it, while the credits come straight from the shared
 * data and need no screen.
 */
#include "little_mary/little_mary_dump.h"

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/light_ring_dump.h"
#include "little_mary/ma_li_data01.h"
#include "platform/scene.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;
using M = MaLiData01;

// Discarded is a value type of its own in the JSON library, so a caller can tell a part that is
// absent from one that is null.
OrderedJson Absent() { return OrderedJson(OrderedJson::value_t::discarded); }

// Gives null both when no screen is open and when the current one is not Little Mary.
const Cs_PlayMaLi_UI* OpenScreen(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  return screen != nullptr ? screen->GetComponent<Cs_PlayMaLi_UI>() : nullptr;
}

}  // namespace

OrderedJson DumpLittleMary(Scene& scene) {
  const Cs_PlayMaLi_UI* ui = OpenScreen(scene);
  if (ui == nullptr) return Absent();
  OrderedJson state = {{"MyBetCoin", M::Get().round.MyBetCoin},
                       {"TotalBet", Cs_PlayMaLi_UI::Shared().TotalBet}};
  AddDumpedFields<M>(state);
  state["Ads_cnt01"] = ui->Ads_cnt01;
  state["IsAutoPlay"] = ui->IsAutoPlay;
  state["G_TotalBet"] = ui->G_TotalBet;
  state["G_TotalWin"] = ui->G_TotalWin;
  // The ring's keys are merged into the same object, not nested; without a ring they are simply
  // missing.
  if (ui->MaLiOpen != nullptr) state.update(DumpLightRing(*ui->MaLiOpen));
  return state;
}

OrderedJson DumpLittleMaryFlow(Scene& scene) {
  return OpenScreen(scene) != nullptr ? OrderedJson(StateName(Cs_PlayMaLi_UI::Shared().Play_Pa))
                                      : Absent();
}

OrderedJson DumpLightRingFlow(Scene& scene) {
  const Cs_PlayMaLi_UI* ui = OpenScreen(scene);
  if (ui == nullptr || ui->MaLiOpen == nullptr) return Absent();
  return OrderedJson(StateName(ui->MaLiOpen->OpenFlow_PB));
}

OrderedJson DumpMaLiCredits(Scene&) { return OrderedJson{{"MyCoins", M::Get().MyCoins}}; }

}  // namespace pa
