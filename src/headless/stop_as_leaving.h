#pragma once

namespace pa {

class HeadlessApp;

// Ends a headless run on a stop signal as leaving would end it: the open machine settles
// what it shows as won and the settings are saved. Returns the run's exit status.
int StopAsLeaving(HeadlessApp& app, int signal);

}  // namespace pa
