#include "platform/services.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/recording_app_services.h"
#include "platform/settings_store.h"

namespace pa {
namespace {

struct InstalledServices {
  ManualClock fallback_clock;
  Pcg32Random fallback_random{1};
  SettingsStore fallback_store;
  RecordingAppServices fallback_app;
  ServiceSet current{&fallback_clock, &fallback_random, &fallback_store, &fallback_app};
};

InstalledServices& InstalledServicesState() {
  static InstalledServices state;
  return state;
}

thread_local const ServiceSet* t_own_services = nullptr;

const ServiceSet& Current() {
  return t_own_services != nullptr ? *t_own_services : InstalledServicesState().current;
}

}  // namespace

ServiceSet InstallServices(const ServiceSet& services) {
  InstalledServices& s = InstalledServicesState();
  const ServiceSet previous = s.current;
  s.current.clock = services.clock ? services.clock : &s.fallback_clock;
  s.current.random = services.random ? services.random : &s.fallback_random;
  s.current.store = services.store ? services.store : &s.fallback_store;
  s.current.app = services.app ? services.app : &s.fallback_app;
  return previous;
}

ServiceSet CurrentServices() { return Current(); }

Clock& GameClock() { return *Current().clock; }
RandomSource& GameRandom() { return *Current().random; }
SettingsStore& GameStore() { return *Current().store; }
AppServices& GameApp() { return *Current().app; }

ScopedThreadServices::ScopedThreadServices(const ServiceSet& services) : previous_(t_own_services) {
  // Resolved before t_own_services changes, so in a nested scope null members come from the
  // enclosing scope's set, not from the process's.
  const ServiceSet& outer = Current();
  own_.clock = services.clock ? services.clock : outer.clock;
  own_.random = services.random ? services.random : outer.random;
  own_.store = services.store ? services.store : outer.store;
  own_.app = services.app ? services.app : outer.app;
  // Points into this object, so nested scopes must end in reverse order, on the thread that made
  // them.
  t_own_services = &own_;
}

ScopedThreadServices::~ScopedThreadServices() { t_own_services = previous_; }

}  // namespace pa
