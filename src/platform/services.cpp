/*
 * Holds the one current set of service pointers, in a static made on first use, and hands out
 * references to its members. InstallServices swaps the set and replaces null members with the
 * fallbacks, which is why the getters can dereference without a check. The pointers are not owned:
 * an installed service must live until another set replaces it.
 */
#include "platform/services.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/recording_app_services.h"
#include "platform/settings_store.h"

namespace pa {
namespace {

struct Installed {
  ManualClock fallback_clock;
  // The fixed seed makes the fallback give the same sequence in each run.
  Pcg32Random fallback_random{1};
  SettingsStore fallback_store;
  RecordingAppServices fallback_app;
  ServiceSet current{&fallback_clock, &fallback_random, &fallback_store, &fallback_app};
};

Installed& State() {
  static Installed state;
  return state;
}

}  // namespace

ServiceSet InstallServices(const ServiceSet& services) {
  Installed& s = State();
  const ServiceSet previous = s.current;
  s.current.clock = services.clock ? services.clock : &s.fallback_clock;
  s.current.random = services.random ? services.random : &s.fallback_random;
  s.current.store = services.store ? services.store : &s.fallback_store;
  s.current.app = services.app ? services.app : &s.fallback_app;
  return previous;
}

Clock& GameClock() { return *State().current.clock; }
RandomSource& GameRandom() { return *State().current.random; }
SettingsStore& GameStore() { return *State().current.store; }
AppServices& GameApp() { return *State().current.app; }

}  // namespace pa
