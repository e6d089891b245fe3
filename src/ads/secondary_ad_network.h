#pragma once

#include <string>
#include <string_view>

namespace pa {

// The secondary advertising network as the game sees it: initialise with a game id, then
// load and show adverts by placement id. Every outcome comes back through a listener, with
// the placement id echoed, possibly on a thread of the network.

enum class SecondaryInitError { Internal, InvalidArgument, NoNetwork };
enum class SecondaryLoadError { NotInitialised, Internal, InvalidArgument, NoFill, Timeout };
enum class SecondaryShowError {
  NotInitialised,
  NotReady,
  PlayerError,
  InvalidArgument,
  NoNetwork,
  AlreadyShowing,
  Internal
};
// How a show ended: watched to the end, skipped, or the network could not tell.
enum class SecondaryShowCompletion { Completed, Skipped, Indeterminate };

// The error names as logged ("NoFill", ...).
std::string_view ErrorName(SecondaryInitError error);
std::string_view ErrorName(SecondaryLoadError error);
std::string_view ErrorName(SecondaryShowError error);
// The other way round; false for a word that names none.
bool ParseErrorName(std::string_view name, SecondaryInitError& error);
bool ParseErrorName(std::string_view name, SecondaryLoadError& error);
bool ParseErrorName(std::string_view name, SecondaryShowError& error);

class SecondaryInitListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(SecondaryInitError error, const std::string& message) = 0;

 protected:
  ~SecondaryInitListener() = default;
};

class SecondaryLoadListener {
 public:
  virtual void OnUnitLoaded(const std::string& placement_id) = 0;
  virtual void OnUnitFailedToLoad(const std::string& placement_id, SecondaryLoadError error,
                                  const std::string& message) = 0;

 protected:
  ~SecondaryLoadListener() = default;
};

class SecondaryShowListener {
 public:
  virtual void OnShowFailure(const std::string& placement_id, SecondaryShowError error,
                             const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placement_id) = 0;
  virtual void OnShowClick(const std::string& placement_id) = 0;
  virtual void OnShowComplete(const std::string& placement_id,
                              SecondaryShowCompletion completion) = 0;

 protected:
  ~SecondaryShowListener() = default;
};

class SecondaryAdNetwork {
 public:
  virtual ~SecondaryAdNetwork() = default;

  virtual void Initialize(const std::string& game_id, bool test_mode,
                          SecondaryInitListener* listener) = 0;
  virtual void Load(const std::string& placement_id, SecondaryLoadListener* listener) = 0;
  virtual void Show(const std::string& placement_id, SecondaryShowListener* listener) = 0;

  // Stops every further event to these listeners; once it returns none is running either.
  // A listener calls it before it goes away.
  virtual void Forget(const SecondaryInitListener* init, const SecondaryLoadListener* load,
                      const SecondaryShowListener* show) = 0;
};

}  // namespace pa
