#pragma once

namespace pa {

// SIGTERM, SIGHUP and SIGINT ask the game to stop. The handler only notes which signal came
// (all a handler may safely do); the front end's loop reads it between frames, settles the
// open machine as leaving does, saves and exits with StopExitStatus. A blocking read (a
// script from standard input) returns early, so the loop gets to look.
void CatchStopSignals();
// The stop signal caught, 0 while none has come.
int CaughtStopSignal();
// How a run stopped by that signal exits: 128 + its number, as a shell reports a signal.
int StopExitStatus(int signal);

}  // namespace pa
