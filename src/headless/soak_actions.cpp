/*
 * Works out which actions are open to a soak run. FindPressableButtons inspects the current screen
 * afresh on each call, while AdvertEventLines builds its fixed list of "ad ..." script lines once
 * from the event tables and reuses it.
 */
#include "headless/soak_actions.h"

#include <cctype>

#include "headless/ad_commands.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/pointer_input.h"
#include "platform/pointer_listener.h"
#include "platform/scene.h"

namespace pa {
namespace {

// Walks up the parents until it meets the screen or runs out. The screen itself counts as being
// under the screen.
bool UnderScreen(const GameObject* object, const GameObject* screen) {
  while (object != nullptr && object != screen) object = object->Parent();
  return object != nullptr;
}

bool HasHoldListener(const GameObject& object) {
  for (Component* component : object.Components()) {
    if (dynamic_cast<PointerListener*>(component) != nullptr) return true;
  }
  return false;
}

// The lower-case choices of a usage word ("interstitial|rewarded|PLACEMENT"); none for a
// usage without one.
std::vector<std::string> Choices(const std::string& usage) {
  std::vector<std::string> choices;
  const std::string first = usage.substr(0, usage.find(' '));
  std::size_t start = 0;
  while (start <= first.size()) {
    const std::size_t bar = first.find('|', start);
    // After the last bar the count is npos, which takes the rest of the word.
    // "interstitial|rewarded|PLACEMENT" yields interstitial and rewarded; PLACEMENT starts with a
    // capital, so it is taken as the name of an argument and not as a choice.
    const std::string word = first.substr(start, bar == std::string::npos ? bar : bar - start);
    if (!word.empty() && std::islower(static_cast<unsigned char>(word[0]))) choices.push_back(word);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return choices;
}

// An event that needs no argument gives one line, and any other gives one line per choice. An
// event that needs an argument but offers no lower-case choice adds nothing.
void AddLines(const std::string& network, const std::vector<AdEvent>& events,
              std::vector<std::string>& lines) {
  for (const AdEvent& event : events) {
    const std::string head = "ad " + network + " " + event.name;
    if (event.min_args == 0) {
      lines.push_back(head);
      continue;
    }
    for (const std::string& choice : Choices(event.usage)) lines.push_back(head + " " + choice);
  }
}

}  // namespace

// Results follow the draw order, and a handler shared by several buttons appears once for each.
// Every entry in hold is also in press.
PressableButtons FindPressableButtons(const Scene& scene) {
  PressableButtons found;
  const GameObject* screen = scene.CurrentScreen();
  if (screen == nullptr) return found;
  for (GameObject* object : scene.DrawOrder()) {
    const Button* button = object->GetComponent<Button>();
    if (button == nullptr || button->Handler().empty() || !button->Interactable()) continue;
    if (!object->ActiveInHierarchy() || !UnderScreen(object, screen)) continue;
    // The hit test at the button's own position must return this very object, so a button covered
    // there by another one is left out.
    if (HitTest(scene, object->WorldPosition()) != object) continue;
    found.press.push_back(button->Handler());
    if (HasHoldListener(*object)) found.hold.push_back(button->Handler());
  }
  return found;
}

const std::vector<std::string>& AdvertEventLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> all;
    AddLines("secondary", SecondaryAdEvents(), all);
    AddLines("primary", PrimaryAdEvents(), all);
    AddLines("app", AppAdEvents(), all);
    return all;
  }();
  return lines;
}

}  // namespace pa
