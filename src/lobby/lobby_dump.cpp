/*
 * Reads the open loading or lobby screen into JSON for the driver. Each function takes its
 * component from the scene's current screen, and without that component it returns a discarded
 * value before any field is read.
 */
#include "lobby/lobby_dump.h"

#include "lobby/my_game_lobby.h"
#include "lobby/my_loading.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

// In nlohmann's library a discarded value differs from null, so an absent screen cannot pass for a
// field holding null.
OrderedJson Discarded() { return OrderedJson(OrderedJson::value_t::discarded); }

template <class Screen>
const Screen* Open(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  return screen ? screen->GetComponent<Screen>() : nullptr;
}

}  // namespace

OrderedJson DumpLoadingFlow(Scene& scene) {
  const MyLoading* loading = Open<MyLoading>(scene);
  return loading ? OrderedJson(StateName(loading->Pa)) : Discarded();
}

OrderedJson DumpLoading(Scene& scene) {
  const MyLoading* loading = Open<MyLoading>(scene);
  if (loading == nullptr) return Discarded();
  return {{"Pa", StateName(loading->Pa)}, {"T_cnt", loading->T_cnt}, {"Isshow", loading->Isshow}};
}

OrderedJson DumpLobby(Scene& scene) {
  const MyGameLobby* lobby = Open<MyGameLobby>(scene);
  if (lobby == nullptr) return Discarded();
  return {{"Ads_Showmode", lobby->Ads_Showmode}};
}

}  // namespace pa
