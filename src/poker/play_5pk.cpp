#include "poker/play_5pk.h"

#include "shell/play_flow.h"

namespace pa {

void Play5PK::ChangePlayFlow(const std::string& GoGo) { ChangePlayFlowLogged(Play_PA, GoGo); }

}  // namespace pa
