#include "app/game_content.h"

#include "ads/ad_net_controller.h"
#include "ads/ad_net_info.h"
#include "ads/ad_startup.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "ads/primary_ad_dump.h"
#include "ads/secondary_ad_dump.h"
#include "app/dump_sections.h"
#include "app/game_config.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/little_mary_content.h"
#include "little_mary/little_mary_dump.h"
#include "little_mary/ma_li_data01.h"
#include "lobby/lobby_content.h"
#include "lobby/lobby_dump.h"
#include "lobby/statistics_page_template.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "poker/compare_content.h"
#include "poker/compare_dump.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"
#include "poker/play_5pk.h"
#include "poker/poker_content.h"
#include "poker/poker_dump.h"
#include "shell/button_modes.h"
#include "shell/diagnostics_switch.h"
#include "shell/gs_data.h"
#include "shell/message_dialog_dump.h"
#include "shell/message_dialog_template.h"
#include "shell/play_statistics.h"
#include "shell/screen_registry.h"

namespace pa {

void RegisterGameResources(Resources& resources) {
  RegisterCompareResources(resources);
  RegisterLittleMaryResources(resources);
  RegisterPokerResources(resources);
  RegisterMessageDialogResources(resources);
  RegisterLobbyScreenResources(resources);
  RegisterStatisticsResources(resources);
  // One call per game folder, e.g. RegisterLobbyScreenResources(resources).
}

void ResetProcessRecords() {
  static constexpr void (*kResets[])() = {
      &GsData::reset,      &AdNetInfo::reset,        &VideoAdsInfo::reset,
      &Ads::reset,         &AppOpenAdManager::reset, &Cs_ComPareUI::reset,
      &MaLiData01::reset,  &Cs_PlayMaLi_UI::reset,   &PK5_Data::reset,
      &Play5PK::reset,     &AdNetController::reset,  &ScreenRegistry::reset,
      &ButtonModes::reset, &ResetKindNames,
  };
  for (auto reset : kResets) reset();
}

void RegisterGameDumpSections(DumpSections& sections) {
  sections.Set("compare", DumpCompareOpen);
  sections.Set("flows.Cs_ComPareUI", DumpCompareFlow);
  sections.Set("compare_game", DumpCompareGame);
  sections.Set("credits.MaLiData01", DumpMaLiCredits);
  sections.Set("flows.Cs_PlayMaLi_UI", DumpLittleMaryFlow);
  sections.Set("flows.Cs_MaLiOpen", DumpLightRingFlow);
  sections.Set("little_mary", DumpLittleMary);
  sections.Set("flows.Play5PK", DumpPlay5PKFlow);
  sections.Set("poker", DumpPoker);
  sections.Set("dialog", DumpMessageDialog);
  sections.Set("mailboxes.secondary", DumpSecondaryReadiness);
  sections.Set("mailboxes.primary", DumpPrimaryReadiness);
  sections.Set("flows.MyLoading", DumpLoadingFlow);
  sections.Set("loading", DumpLoading);
  sections.Set("lobby", DumpLobby);
  // One Set per machine section, e.g. sections.Set("little_mary", DumpLittleMary), and per
  // flow, e.g. sections.Set("flows.Play5PK", DumpPlay5PKFlow).
}

void CreateStartupObjects(Scene& scene, SimulatedAdNetworks& networks, const GameConfig& config) {
  CreateAdvertObjects(scene, networks, config.secondary, config.primary);
  CreateLobbyStartupObjects(scene, config.links);
  scene.CreateObject(std::string(DiagnosticsSwitch::kObjectName))
      ->AddComponent<DiagnosticsSwitch>(config.diagnostics);
}

}  // namespace pa
