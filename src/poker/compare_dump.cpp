/*
 * Turns the open compare game into JSON for the dump. FindCompareGame scans the scene's draw
 * order, and its result decides whether the flow and game sections get a value. The round's
 * numbers come from the state shared through Cs_ComPareUI, the cards from the pictures its images
 * hold, so the dump tells what is shown, not what was dealt.
 */
#include "poker/compare_dump.h"

#include "platform/image.h"
#include "platform/scene.h"
#include "poker/cs_compare_ui.h"
#include "poker/poker_paths.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Distinct from null, which ShownCard already uses for a missing image.
OrderedJson Discarded() { return OrderedJson(OrderedJson::value_t::discarded); }

// As the poker dump shows its cards: the Num of a face, "back<i>" for card back i, "" for no
// picture, null without an image.
OrderedJson ShownCard(const Image* image) {
  if (image == nullptr) return nullptr;
  const Sprite& sprite = image->GetSprite();
  // Sprites count from 0 and Num from 1: sprite 0 reads as 1, sprite 51 as 52.
  if (sprite.sheet == poker_path::kCards) return sprite.index + 1;
  if (sprite.sheet == poker_path::kCardBacks) return "back" + std::to_string(sprite.index);
  return "";
}

}  // namespace

const Cs_ComPareUI* FindCompareGame(const Scene& scene) {
  for (const GameObject* object : scene.DrawOrder()) {
    if (const auto* game = object->GetComponent<Cs_ComPareUI>()) return game;
  }
  return nullptr;
}

OrderedJson DumpCompareOpen(Scene& scene) { return FindCompareGame(scene) != nullptr; }

OrderedJson DumpCompareFlow(Scene& scene) {
  return FindCompareGame(scene) != nullptr ? OrderedJson(StateName(Cs_ComPareUI::Shared().Play_PA))
                                           : Discarded();
}

OrderedJson DumpCompareGame(Scene& scene) {
  const Cs_ComPareUI* game = FindCompareGame(scene);
  if (game == nullptr) return Discarded();
  const CompareRound& round = Cs_ComPareUI::Shared();
  OrderedJson history = OrderedJson::array();
  for (const Image* card : game->Img_Card) history.push_back(ShownCard(card));
  return {
      {"Lv", round.Lv},       {"c_type", round.c_type},
      {"c_inx", round.c_inx}, {"Cmp_WinScore", round.Cmp_WinScore},
      {"Img_Card", history},  {"Img_BigCard", ShownCard(game->Img_BigCard)},
  };
}

}  // namespace pa
