#include "app/game_content.h"

#include "ads/ad_startup.h"
#include "ads/primary_ad_dump.h"
#include "ads/secondary_ad_dump.h"
#include "app/dump_sections.h"
#include "app/game_config.h"
#include "little_mary/little_mary_content.h"
#include "little_mary/little_mary_dump.h"
#include "lobby/lobby_content.h"
#include "lobby/lobby_dump.h"
#include "lobby/statistics_page_template.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "poker/compare_content.h"
#include "poker/compare_dump.h"
#include "poker/poker_content.h"
#include "poker/poker_dump.h"
#include "shell/diagnostics_switch.h"
#include "shell/message_dialog_dump.h"
#include "shell/message_dialog_template.h"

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
