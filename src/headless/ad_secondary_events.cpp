/*
 * Turns the arguments of a script's secondary-network line into events on the simulated network.
 * SecondaryAdEvents returns the table: each row pairs an event name and its argument limits with a
 * handler that maps its words to a placement and error where the event has them, raises the event
 * and hands the outcome to SecondaryRaised. That function waits for the network to go idle and
 * turns a refusal into a message. Handlers read args[0] unchecked where their row asks for at
 * least one argument, so the caller must apply the limits first.
 */
#include "ads/simulated_ad_networks.h"
#include "headless/ad_commands.h"
#include "headless/headless_app.h"

namespace pa {
namespace {

using Args = std::vector<std::string>;

constexpr const char* kUnit = "interstitial|rewarded|PLACEMENT";
constexpr const char* kSecondaryDefaultMessage = "simulated failure";

// "interstitial" and "rewarded" stand for the configured placements the Android build
// uses; any other word is a placement id as it stands.
std::string Placement(const HeadlessApp& app, const std::string& word) {
  // Looked up through the app on each call, so the two short words follow the configuration of the
  // app the script drives.
  const SecondaryAdConfig& ids = app.Config().secondary;
  if (word == "interstitial") return ids.interstitial_android;
  if (word == "rewarded") return ids.rewarded_android;
  return word;
}

// Every name of an error kind, for the message about a wrong one.
template <class Error>
std::string ErrorNames() {
  std::string names;
  // Counts up from 0 until ErrorName answers "Unknown". The kinds must therefore be numbered from
  // 0 without gaps: a gap would cut the list short there.
  for (int i = 0;; ++i) {
    const std::string_view name = ErrorName(static_cast<Error>(i));
    if (name == "Unknown") return names;
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
}

// The optional ERROR and MESSAGE after the first `skip` arguments.
template <class Error>
CommandResult ReadFailure(const Args& args, std::size_t skip, Error& error, std::string& message) {
  // The caller sets its default in error beforehand, and it stays when the word is absent. With
  // skip 1, "rewarded" alone keeps that default, while a second word is parsed as the error and a
  // third becomes the message.
  if (args.size() > skip && !ParseErrorName(args[skip], error)) {
    return "unknown error '" + args[skip] + "' (one of " + ErrorNames<Error>() + ")";
  }
  message = args.size() > skip + 1 ? args[skip + 1] : kSecondaryDefaultMessage;
  return std::nullopt;
}

// Why an event of each kind could not be raised: the network has no listener for it yet.
constexpr const char* kNoInitListener = "nothing has initialised it yet (run a frame first)";
constexpr const char* kNoLoadListener = "nothing has asked it to load yet";
constexpr const char* kNoShowListener = "nothing has asked it to show an advert yet";

// Lets the network's worker finish what was raised, so the script goes on from a settled
// state.
CommandResult SecondaryRaised(HeadlessApp& app, bool raised, const char* why_not) {
  // The wait comes before the outcome is looked at, so a refused event also leaves the network
  // idle.
  app.AdNetworks().secondary.WaitUntilIdle();
  if (raised) return std::nullopt;
  return std::string("the secondary network cannot raise that: ") + why_not;
}

CommandResult SecondaryInit(HeadlessApp& app, const Args&) {
  // The raise is an argument of the call, so it has happened by the time SecondaryRaised starts to
  // wait.
  return SecondaryRaised(app, app.AdNetworks().secondary.RaiseInitialized(), kNoInitListener);
}

CommandResult InitFailed(HeadlessApp& app, const Args& args) {
  // Used when the line names no error; ReadFailure overwrites it otherwise.
  SecondaryInitError error = SecondaryInitError::Internal;
  std::string message;
  // Nothing is skipped, since this event has no placement and the error is the first word. A wrong
  // error name returns here, before anything is raised.
  if (auto problem = ReadFailure(args, 0, error, message)) return problem;
  return SecondaryRaised(app, app.AdNetworks().secondary.RaiseInitFailed(error, message),
                         kNoInitListener);
}

CommandResult SecondaryLoaded(HeadlessApp& app, const Args& args) {
  return SecondaryRaised(app, app.AdNetworks().secondary.RaiseLoaded(Placement(app, args[0])),
                         kNoLoadListener);
}

CommandResult SecondaryLoadFailed(HeadlessApp& app, const Args& args) {
  SecondaryLoadError error = SecondaryLoadError::NoFill;
  std::string message;
  // Skips the placement in args[0], so the error is looked for in args[1] and the message in
  // args[2].
  if (auto problem = ReadFailure(args, 1, error, message)) return problem;
  return SecondaryRaised(
      app, app.AdNetworks().secondary.RaiseLoadFailed(Placement(app, args[0]), error, message),
      kNoLoadListener);
}

CommandResult SecondaryShowFailed(HeadlessApp& app, const Args& args) {
  SecondaryShowError error = SecondaryShowError::NotReady;
  std::string message;
  if (auto problem = ReadFailure(args, 1, error, message)) return problem;
  return SecondaryRaised(
      app, app.AdNetworks().secondary.RaiseShowFailed(Placement(app, args[0]), error, message),
      kNoShowListener);
}

CommandResult Started(HeadlessApp& app, const Args& args) {
  return SecondaryRaised(app, app.AdNetworks().secondary.RaiseShowStart(Placement(app, args[0])),
                         kNoShowListener);
}

CommandResult Clicked(HeadlessApp& app, const Args& args) {
  return SecondaryRaised(app, app.AdNetworks().secondary.RaiseShowClick(Placement(app, args[0])),
                         kNoShowListener);
}

// Builds the row for one way an advert can end. The handler captures completion by value because
// it is called long after this function has returned.
AdEvent Completion(const char* name, SecondaryShowCompletion completion) {
  return {name, 1, 1, kUnit, [completion](HeadlessApp& app, const Args& args) {
            return SecondaryRaised(
                app,
                app.AdNetworks().secondary.RaiseShowComplete(Placement(app, args[0]), completion),
                kNoShowListener);
          }};
}

}  // namespace

std::vector<AdEvent> SecondaryAdEvents() {
  // Three words at most for these rows: the placement, the error and the message. A message can
  // only follow an error, as both are found by position.
  const std::string unit_failure = std::string(kUnit) + " [ERROR [MESSAGE]]";
  return {
      {"init", 0, 0, "", SecondaryInit},
      {"init-failed", 0, 2, "[ERROR [MESSAGE]]", InitFailed},
      {"loaded", 1, 1, kUnit, SecondaryLoaded},
      {"load-failed", 1, 3, unit_failure, SecondaryLoadFailed},
      {"show-failed", 1, 3, unit_failure, SecondaryShowFailed},
      {"started", 1, 1, kUnit, Started},
      {"clicked", 1, 1, kUnit, Clicked},
      Completion("completed", SecondaryShowCompletion::Completed),
      Completion("skipped", SecondaryShowCompletion::Skipped),
      Completion("indeterminate", SecondaryShowCompletion::Indeterminate),
  };
}

}  // namespace pa
