#pragma once

#include <functional>
#include <string_view>

namespace pa {

// The buttons of the shared panels whose press depends on the mode the panel was opened
// with: the dialog's GO and OK, the round-over panel's Next.
enum class ModeButton { Go, Ok, Next };

// What a press does, besides closing, in the modes a machine opens the shared panels with.
// Each machine registers its modes with its resources, so the panels need not include it;
// a mode nobody registered ("AdsPoint", "Nothing", "" ...) only closes.
class ButtonModes {
 public:
  // Registers the action, or replaces the one registered before for mode and button. An
  // action that leaves the screen is a way out: the panel settles the machine before it runs.
  static void Set(std::string_view mode, ModeButton button, std::function<void()> act,
                  bool leaves_screen = false);
  // Runs the action registered for mode and button, if any.
  static void Act(std::string_view mode, ModeButton button);
  static bool LeavesScreen(std::string_view mode, ModeButton button);
};

}  // namespace pa
