/*
 * Turns the open poker screen into JSON for the driver. Both dump functions first look for a
 * Play5PK on the current screen and return a discarded value without one, which differs from null,
 * a value a dump may contain. With a screen open, one writes the round with the screen's own
 * counters, and the other names the play flow.
 */
#include "poker/poker_dump.h"

#include <string>

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "poker/pk5_coach.h"
#include "poker/pk5_data.h"
#include "poker/play_5pk.h"
#include "poker/poker_paths.h"
#include "poker/poker_round_json.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson PokerDiscarded() { return OrderedJson(OrderedJson::value_t::discarded); }

const Play5PK* OpenPokerScreen(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  return screen != nullptr ? screen->GetComponent<Play5PK>() : nullptr;
}

// What a card image shows: the Num of a face, "back<i>" for card back i, "" for no
// picture, null while it is not shown.
OrderedJson Shows(const Image* image) {
  // The null test has to come first, as the others read through the pointer. A hidden parent also
  // gives null, not just a hidden card.
  if (image == nullptr || !image->Object().ActiveInHierarchy() || !image->Enabled()) return nullptr;
  const Sprite& sprite = image->GetSprite();
  // Sprites count from 0 and face numbers from 1, so index 12 shows as 13, as FaceNum gives for
  // rank 13 of suit 1.
  if (sprite.sheet == poker_path::kCards) return sprite.index + 1;
  if (sprite.sheet == poker_path::kCardBacks) return "back" + std::to_string(sprite.index);
  return "";
}

}  // namespace

OrderedJson DumpPoker(Scene& scene) {
  const Play5PK* ui = OpenPokerScreen(scene);
  if (ui == nullptr) return PokerDiscarded();
  OrderedJson shows = OrderedJson::array();
  // A hidden card still adds its null, so the later entries keep their positions.
  for (const Image* image : ui->PlayerPa) shows.push_back(Shows(image));
  const PokerRound& round = ui->Round;
  OrderedJson state = {
      {"TotalBet", round.TotalBet},
      {"CardObj_Cnt", round.CardObj_Cnt},
      {"Card_Sw", round.Card_Sw},
      {"deck", FaceNums(round.AllPa)},
      {"PlayerCi", FaceNums(round.PlayerCi)},
      {"PlayerPa", shows},
      {"IsCardHold", round.IsCardHold},
      {"WinType", round.WinType},
      {"WinScore", round.WinScore},
      {"NeedAddScore", round.NeedAddScore},
      {"Ads_cnt", ui->Ads_cnt},
      {"Ads_mode", ui->Ads_mode},
  };
  AddDumpedFields<PK5_Data>(state);
  state["Send_inx"] = round.Send_inx;
  state["Change_inx"] = round.Change_inx;
  state["bk_inx"] = ui->bk_inx;
  if (ui->Coach != nullptr) {
    // A null hint is dropped, so the "hint" key is absent rather than null.
    if (OrderedJson hint = ui->Coach->Dump(); !hint.is_null()) state["hint"] = std::move(hint);
  }
  return state;
}

OrderedJson DumpPlay5PKFlow(Scene& scene) {
  if (OpenPokerScreen(scene) == nullptr) return PokerDiscarded();
  // The screen found above only decides whether there is a section; the flow is read through
  // Play5PK::Shared().
  return StateName(Play5PK::Shared().Play_PA);
}

}  // namespace pa
