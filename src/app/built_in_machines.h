#pragma once

#include "shell/machine_descriptor.h"

namespace pa {

// The machines of the game, in the order of the machines' library line of the build
// (CMakeLists.txt), which writes this list: each machine folder defines
// pa::<folder>::Machine(), its descriptor.
const Machines& BuiltInMachines();

}  // namespace pa
