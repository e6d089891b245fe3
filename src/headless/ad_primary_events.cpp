/*
 * Builds the events a script can raise on the simulated primary network, and the app's foreground
 * and background changes. OnFormat and OnScreen wrap handlers so that the advert format is read
 * and checked in one place. A handler refuses what the format cannot do, raises the event on the
 * network and passes the outcome to Raised, which waits for the network's worker and words the
 * failure. Throughout, an empty CommandResult means success and a text is the error.
 */
#include <cmath>

#include "ads/simulated_ad_networks.h"
#include "headless/ad_commands.h"
#include "headless/headless_app.h"
#include "platform/number_text.h"
#include "shell/leaving_settlement.h"

namespace pa {
namespace {

using Args = std::vector<std::string>;
using Format = PrimaryAdFormat;

constexpr const char* kFormatWords = "banner|interstitial|rewarded|rewarded_interstitial|app_open";
constexpr const char* kDefaultMessage = "simulated failure";
constexpr const char* kDefaultCurrency = "USD";
constexpr const char* kDefaultRewardType = "Reward";

// Hands out a reference to the app's own network, so events act on the one the running game uses.
SimulatedPrimaryNetwork& Network(HeadlessApp& app) { return app.AdNetworks().primary; }

CommandResult ReadFormat(const std::string& word, Format& format) {
  if (ParsePrimaryAdFormat(word, format)) return std::nullopt;
  return "unknown advert format '" + word + "' (one of " + kFormatWords + ")";
}

template <class Number>
CommandResult ReadNumber(const std::string& text, const char* what, Number& value) {
  if (!ParseWholeNumber(text, value)) return "'" + text + "' is not " + what;
  return std::nullopt;
}

// Lets the network's worker finish what was raised, so the script goes on from a settled
// state; why says what was missing when nothing was raised.
CommandResult Raised(HeadlessApp& app, bool raised, const std::string& why) {
  // The event was raised while the arguments were evaluated, so this wait comes after it. It also
  // runs when nothing was raised.
  Network(app).WaitUntilIdle();
  if (raised) return std::nullopt;
  return "the primary network " + why;
}

std::string NoLoad(Format format) {
  return "has no " + std::string(FormatName(format)) +
         " load waiting (nothing has asked it for one; run frames first)";
}

std::string NotOnScreen(Format format) {
  return format == Format::Banner
             ? "has no banner (nothing has created one)"
             : "has no " + std::string(FormatName(format)) + " advert on screen";
}

// An event on one format: ad primary EVENT FORMAT [MORE].
using FormatRaise = std::function<CommandResult(HeadlessApp&, Format, const Args& more)>;

// The format is the first argument and is cut off before raise sees the rest. For "ad primary
// reward rewarded Coins 5", args holds three words and more holds "Coins" and "5"; with more_args
// 2 the event accepts 1 to 3 arguments. Only the format is required, so handlers have to cope with
// an empty more.
AdEvent OnFormat(const char* name, std::size_t more_args, const std::string& more_usage,
                 FormatRaise raise) {
  std::string usage = std::string(kFormatWords) + (more_usage.empty() ? "" : " " + more_usage);
  // Captures raise by value, because the returned event outlives this call.
  return {name, 1, 1 + more_args, usage, [raise](HeadlessApp& app, const Args& args) {
            Format format = Format::Banner;
            if (auto error = ReadFormat(args[0], format)) return error;
            return raise(app, format, Args(args.begin() + 1, args.end()));
          }};
}

// An error for the banner, nothing for other formats. The text lists what the banner can raise, so
// it must stay in step with the table in PrimaryAdEvents and the checks in its handlers.
CommandResult FullScreenOnly(Format format) {
  if (format != Format::Banner) return std::nullopt;
  return std::string("the banner raises only loaded, load-failed, opened and closed");
}

// An event on the advert on screen that takes no more arguments; banner_too when the
// banner raises it as well.
AdEvent OnScreen(const char* name, bool (SimulatedPrimaryNetwork::*raise)(Format),
                 bool banner_too) {
  return OnFormat(name, 0, "", [raise, banner_too](HeadlessApp& app, Format format, const Args&) {
    // The refusal comes before the network is touched, so a banner gets this explanation and not
    // "has no banner".
    if (!banner_too) {
      if (auto error = FullScreenOnly(format)) return error;
    }
    // Calls through a member pointer, which lets one wrapper serve opened, closed, impression and
    // clicked.
    return Raised(app, (Network(app).*raise)(format), NotOnScreen(format));
  });
}

CommandResult Init(HeadlessApp& app, const Args&) {
  return Raised(app, Network(app).RaiseInitialized(),
                "has no initialisation waiting (not asked for yet, or done)");
}

CommandResult Loaded(HeadlessApp& app, Format format, const Args&) {
  return Raised(app, Network(app).RaiseLoaded(format), NoLoad(format));
}

CommandResult LoadFailed(HeadlessApp& app, Format format, const Args& more) {
  // The message is optional; "load-failed rewarded" alone uses the default text.
  const std::string message = more.empty() ? kDefaultMessage : more[0];
  return Raised(app, Network(app).RaiseLoadFailed(format, message), NoLoad(format));
}

CommandResult LoadEmpty(HeadlessApp& app, Format format, const Args&) {
  // Refused here because the network would have no such outcome to raise for a banner.
  if (format == Format::Banner) {
    return std::string("a banner load always gives a banner or an error");
  }
  return Raised(app, Network(app).RaiseLoadedEmpty(format), NoLoad(format));
}

CommandResult ShowFailed(HeadlessApp& app, Format format, const Args& more) {
  if (auto error = FullScreenOnly(format)) return error;
  const std::string message = more.empty() ? kDefaultMessage : more[0];
  return Raised(app, Network(app).RaiseShowFailed(format, message), NotOnScreen(format));
}

CommandResult Paid(HeadlessApp& app, Format format, const Args& more) {
  if (auto error = FullScreenOnly(format)) return error;
  // Without arguments the payment is 0 in the default currency. "paid rewarded 2500 EUR" gives
  // 2500 micro-units, which is 0.0025 EUR.
  PrimaryAdValue value{0, more.size() > 1 ? more[1] : kDefaultCurrency};
  if (!more.empty()) {
    if (auto error = ReadNumber(more[0], "a whole number of micro-units", value.micros)) {
      return error;
    }
  }
  return Raised(app, Network(app).RaisePaid(format, value), NotOnScreen(format));
}

CommandResult Reward(HeadlessApp& app, Format format, const Args& more) {
  // Narrower than FullScreenOnly: interstitial and app_open fill the screen too but pay nothing.
  if (format != Format::Rewarded && format != Format::RewardedInterstitial) {
    return std::string("only rewarded and rewarded_interstitial adverts pay a reward");
  }
  // With no more words the reward is 1 of the default type, and with a type alone the amount stays
  // 1.
  PrimaryReward reward{more.empty() ? kDefaultRewardType : more[0], 1};
  if (more.size() > 1) {
    if (auto error = ReadNumber(more[1], "an amount", reward.amount)) return error;
    // An infinite or NaN amount is refused even if it parses, so the network is handed finite
    // amounts only.
    if (!std::isfinite(reward.amount)) return "'" + more[1] + "' is not an amount";
  }
  return Raised(app, Network(app).RaiseReward(format, reward), NotOnScreen(format));
}

CommandResult Expire(HeadlessApp& app, Format format, const Args&) {
  if (auto error = FullScreenOnly(format)) return error;
  // Expiry concerns an advert that is loaded but not yet shown, so the reason differs from
  // NotOnScreen.
  return Raised(app, Network(app).Expire(format),
                "has no " + std::string(FormatName(format)) + " advert loaded and not yet shown");
}

AdEvent AppStateEvent(const char* name, AppState state) {
  return {name, 0, 0, "", [state](HeadlessApp& app, const Args&) {
            // Kept in a variable because it decides two things: whether the balance is stored and
            // what Raised reports. Without a listener nothing is stored.
            const bool raised = Network(app).RaiseAppState(state);
            // As on a phone: going to the background stores what the machine shows as won.
            if (raised && state == AppState::Background) StoreOpenMachineBalance(app.GetScene());
            return Raised(app, raised, "has no app-state listener yet (run frames first)");
          }};
}

}  // namespace

// The names are the words a script uses. Events that need a format go through OnFormat or
// OnScreen, while init concerns the network as a whole and takes no arguments.
std::vector<AdEvent> PrimaryAdEvents() {
  return {
      {"init", 0, 0, "", Init},
      OnFormat("loaded", 0, "", Loaded),
      OnFormat("load-failed", 1, "[MESSAGE]", LoadFailed),
      OnFormat("load-empty", 0, "", LoadEmpty),
      OnScreen("opened", &SimulatedPrimaryNetwork::RaiseOpened, /*banner_too=*/true),
      OnScreen("closed", &SimulatedPrimaryNetwork::RaiseClosed, /*banner_too=*/true),
      OnFormat("show-failed", 1, "[MESSAGE]", ShowFailed),
      OnScreen("impression", &SimulatedPrimaryNetwork::RaiseImpression, false),
      OnScreen("clicked", &SimulatedPrimaryNetwork::RaiseClicked, false),
      OnFormat("paid", 2, "[MICROS [CURRENCY]]", Paid),
      OnFormat("reward", 2, "[TYPE [AMOUNT]]", Reward),
      OnFormat("expire", 0, "", Expire),
  };
}

// The script's "app" network has no simulated network of its own: these events are raised through
// the primary one, so their failures are worded as its failures.
std::vector<AdEvent> AppAdEvents() {
  return {
      AppStateEvent("foreground", AppState::Foreground),
      AppStateEvent("background", AppState::Background),
  };
}

}  // namespace pa
