#pragma once

#include <string>
#include <vector>

namespace pa {

class Scene;

// The buttons a player could press now (shown, interactable, first under the pointer), by
// handler; those with a press-and-hold listener can also be held.
struct PressableButtons {
  std::vector<std::string> press;
  std::vector<std::string> hold;
};
PressableButtons FindPressableButtons(const Scene& scene);

// Every advert event both simulated networks can raise, and the app's moves to and from the
// background, as the driver's "ad ..." lines.
const std::vector<std::string>& AdvertEventLines();

}  // namespace pa
