/*
 * Gathers the kept rounds of the machines on the shelf and the state of an open history page into
 * one JSON object. The rounds are loaded anew at each call, whereas the page part repeats what the
 * page worked out when it last loaded a machine.
 */
#include "lobby/history_dump.h"

#include "lobby/history_page.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "shell/machine_shelf.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson PageView(const Scene& scene) {
  const GameObject* screen = scene.CurrentScreen();
  const HistoryPage* page = screen != nullptr ? screen->GetComponent<HistoryPage>() : nullptr;
  if (page == nullptr) return nullptr;
  // The nulls stay where an index points at nothing, as on a page whose machine has no rounds yet.
  // Round and part count from 1, like the page's caption.
  OrderedJson view = {{"machine", nullptr},
                      {"round", nullptr},
                      {"part", nullptr},
                      {"parts", nullptr},
                      {"rounds", page->Rounds}};
  if (page->MachineIndex < page->Kept.size())
    view["machine"] = page->Kept[page->MachineIndex]->name;
  if (page->ViewIndex < page->Views.size()) {
    const HistoryPage::View& shown = page->Views[page->ViewIndex];
    view["round"] = shown.round + 1;
    view["part"] = shown.part + 1;
    view["parts"] = shown.parts;
  }
  return view;
}

}  // namespace

OrderedJson DumpHistory(Scene& scene) {
  OrderedJson rounds = OrderedJson::object();
  for (const MachineDescriptor* machine : MachineShelf::Of(scene)) {
    // A machine without a history gets no entry at all; one that keeps rounds but has none yet
    // gets an empty array.
    if (machine->history == nullptr) continue;
    OrderedJson kept = OrderedJson::array();
    const std::vector<RoundEntry> entries = LoadRounds(*machine->history);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      kept.push_back(OrderedJson(ToJson(*it)));
    rounds[std::string(machine->name)] = std::move(kept);
  }
  return {{"page", PageView(scene)}, {"rounds", std::move(rounds)}};
}

}  // namespace pa
