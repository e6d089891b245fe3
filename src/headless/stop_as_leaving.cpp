/*
 * Settles the open machine first and saves afterwards, so that the saved settings take in what the
 * settlement changed. A failed save is logged, and the exit status still comes from the signal
 * alone.
 */
#include "headless/stop_as_leaving.h"

#include "headless/headless_app.h"
#include "platform/log.h"
#include "platform/stop_signals.h"
#include "shell/leaving_settlement.h"

namespace pa {

int StopAsLeaving(HeadlessApp& app, int signal) {
  SettleOpenMachine(app.GetScene());
  if (!app.Core().Store().SaveChanges()) {
    Log::Error("stopped by signal " + std::to_string(signal) + ": the settings could not be saved");
  }
  return StopExitStatus(signal);
}

}  // namespace pa
