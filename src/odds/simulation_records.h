#pragma once

#include "platform/record_set.h"
#include "shell/odds_config.h"

namespace pa::odds {

// A game of its own for a simulation on the calling thread, for the lifetime of the object:
// every record at its start values, the odds the active ones. The records of the game
// around it (the player's, another worker's) are not touched.
class SimulationRecords {
 public:
  SimulationRecords() : records_(ActiveOddsRecord{ActiveOdds()}), own_(records_) {}
  SimulationRecords(const SimulationRecords&) = delete;
  SimulationRecords& operator=(const SimulationRecords&) = delete;

 private:
  RecordSet records_;
  ScopedThreadRecords own_;
};

}  // namespace pa::odds
