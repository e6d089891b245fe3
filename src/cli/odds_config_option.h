#pragma once

// --config FILE for the workbench commands: the odds table of a (tuned) configuration file
// is the active one while the command runs, so every figure is of that file's machines.
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/odds_option_reader.h"
#include "shell/odds_config.h"

namespace pa::cli {

class OddsConfigScope {
 public:
  // Applies the file named after --config in args, else the game's own defaults if found;
  // each problem of the file is reported on err and the default stands in for what it names.
  OddsConfigScope(const std::vector<std::string>& args, const std::string& command,
                  std::ostream& err);
  ~OddsConfigScope() { SetActiveOdds(previous_); }
  OddsConfigScope(const OddsConfigScope&) = delete;
  OddsConfigScope& operator=(const OddsConfigScope&) = delete;

 private:
  OddsConfig previous_;
};

// The --config entry of an options table (its value was taken by OddsConfigScope).
OddsOption ConfigOption();

extern const char* const kConfigOptionHelp;

}  // namespace pa::cli
