#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/machine_descriptor.h"

namespace pa {

// The key names a front end may send: the window maps its key codes to these, the driver's
// `key NAME` takes them as they stand.
bool IsKeyName(std::string_view key);

// The buttons a key stands for on a screen (named by its controller's component, e.g.
// "Play5PK", whose keys come from its machine's descriptor), best first: a key presses the first of
// them a player could press. The open dialog's and help panel's buttons come first on every screen,
// so Esc answers a dialog with NO and closes the help, and Space / Enter press OK, or NO where
// there is no OK.
std::vector<std::string> HandlersForKey(const Machines& machines, std::string_view screen,
                                        std::string_view key);

}  // namespace pa
