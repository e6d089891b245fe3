#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace pa::cli {

// Says on err what was wrong with the configuration, and that the settings file is not
// saved over when it could not be read.
void ReportStartProblems(const std::vector<std::string>& config_problems,
                         const SettingsStore& store, std::ostream& err);

// pocket-arcade script FILE|- [OPTIONS]: runs a headless script ("-": from in). Returns 0
// when every line worked, 1 when a line failed, 2 when the command line was wrong or the
// script could not be read.
int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace pa::cli
