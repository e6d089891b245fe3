#include "platform/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace pa {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void NoteStopSignal(int signal) { caught = signal; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read waiting for a script line returns
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

int CaughtStopSignal() { return caught; }

int StopExitStatus(int signal) { return 128 + signal; }

}  // namespace pa
