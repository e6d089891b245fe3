/*
 * Spreads the run's machines and the shell's folders over the app's registries: resources, setting
 * types, dump sections and start-up objects. What belongs to a machine comes from its descriptor,
 * while the shell's parts are named here by hand. The functions keep no state between calls, but
 * order matters to the caller: GameCore asks for the setting types to load the store, and checks
 * the stored rounds after that.
 */
#include "app/game_content.h"

#include "ads/ad_startup.h"
#include "ads/primary_ad_dump.h"
#include "ads/secondary_ad_dump.h"
#include "app/dump_sections.h"
#include "app/game_config.h"
#include "lobby/history_dump.h"
#include "lobby/history_page_template.h"
#include "lobby/lobby_content.h"
#include "lobby/lobby_dump.h"
#include "lobby/statistics_page_template.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "shell/diagnostics_switch.h"
#include "shell/machine_shelf.h"
#include "shell/message_dialog_dump.h"
#include "shell/message_dialog_template.h"
#include "shell/settings_keys.h"

namespace pa {

void RegisterGameResources(Resources& resources, const Machines& machines) {
  for (const MachineDescriptor* machine : machines) machine->register_resources(resources);
  RegisterMessageDialogResources(resources);
  RegisterLobbyScreenResources(resources);
  // The list keeps one entry per machine in machine order, so a machine without statistics leaves
  // a null in it.
  std::vector<const StatisticsKeys*> statistics;
  for (const MachineDescriptor* machine : machines) statistics.push_back(machine->statistics);
  RegisterStatisticsResources(resources, statistics);
  RegisterHistoryResources(resources);
  // One call per shell folder, e.g. RegisterLobbyScreenResources(resources).
}

SettingTypes StoredSettingTypes(const Machines& machines) {
  // Starts from the shell's keys and adds those of each machine; a machine may lack statistics,
  // history or both.
  SettingTypes types = keys::Types();
  for (const MachineDescriptor* machine : machines) {
    if (machine->statistics != nullptr) AddSettingTypes(*machine->statistics, types);
    if (machine->history != nullptr) AddSettingTypes(*machine->history, types);
  }
  return types;
}

void CheckStoredMachineData(const Machines& machines) {
  for (const MachineDescriptor* machine : machines) {
    if (machine->history != nullptr) CheckStoredRounds(*machine->history);
  }
}

void RegisterGameDumpSections(DumpSections& sections, const Machines& machines) {
  for (const MachineDescriptor* machine : machines) {
    for (const MachineDumpSection& section : machine->dump_sections) {
      sections.Set(std::string(section.key), section.dump);
    }
  }
  // Set replaces a section already under its key, so this takes over the core's dialog placeholder
  // and must run after AddCoreDumpSections. For the same reason a shell section wins over a
  // machine's with an equal key.
  sections.Set("dialog", DumpMessageDialog);
  // The dotted key nests this value in the core's mailboxes object, beside what is already there.
  sections.Set("mailboxes.secondary", DumpSecondaryReadiness);
  sections.Set("mailboxes.primary", DumpPrimaryReadiness);
  sections.Set("flows.MyLoading", DumpLoadingFlow);
  sections.Set("loading", DumpLoading);
  sections.Set("lobby", DumpLobby);
  sections.Set("history", DumpHistory);
  // One Set per shell section, e.g. sections.Set("lobby", DumpLobby), and per flow, e.g.
  // sections.Set("flows.MyLoading", DumpLoadingFlow).
}

void CreateStartupObjects(Scene& scene, SimulatedAdNetworks& networks, const GameConfig& config,
                          const Machines& machines) {
  CreateAdvertObjects(scene, networks, config.secondary, config.primary);
  CreateLobbyStartupObjects(scene, config.links);
  scene.CreateObject(std::string(DiagnosticsSwitch::kObjectName))
      ->AddComponent<DiagnosticsSwitch>(config.diagnostics);
  scene.CreateObject(std::string(MachineShelf::kObjectName))->AddComponent<MachineShelf>(machines);
}

}  // namespace pa
