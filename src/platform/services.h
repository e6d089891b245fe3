#pragma once

namespace pa {

class AppServices;
class Clock;
class RandomSource;
class SettingsStore;

// The platform services the game code reaches from anywhere: one small context that the
// app (window or headless driver) fills at start and a test fills with a manual clock, a
// scripted random source and an in-memory store. Until something is installed a manual
// clock, a fixed-seed generator, an in-memory store and recording application services
// stand in, so nothing ever sees a missing service.
struct ServiceSet {
  Clock* clock = nullptr;
  RandomSource* random = nullptr;
  SettingsStore* store = nullptr;
  AppServices* app = nullptr;
};

// Installs the given services (null members keep the built-in stand-ins) and returns the
// set that was installed before, so a caller can put it back.
ServiceSet InstallServices(const ServiceSet& services);

// The services the calling thread sees now.
ServiceSet CurrentServices();

Clock& GameClock();
RandomSource& GameRandom();
SettingsStore& GameStore();
AppServices& GameApp();

// Puts the given services in place for the lifetime of the object.
class ScopedServices {
 public:
  explicit ScopedServices(const ServiceSet& services) : previous_(InstallServices(services)) {}
  ~ScopedServices() { InstallServices(previous_); }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  ServiceSet previous_;
};

// Gives the calling thread services of its own for the lifetime of the object (a workbench
// worker playing a machine by itself); null members are the process's at that moment. The
// other threads keep the process's.
class ScopedThreadServices {
 public:
  explicit ScopedThreadServices(const ServiceSet& services);
  ~ScopedThreadServices();
  ScopedThreadServices(const ScopedThreadServices&) = delete;
  ScopedThreadServices& operator=(const ScopedThreadServices&) = delete;

 private:
  ServiceSet own_;
  const ServiceSet* previous_;
};

}  // namespace pa
