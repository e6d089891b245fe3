/*
 * Plays script text through a headless app and checks the exit code, the error text and the JSON
 * dumps that come back. RunScript does the playing: it builds an app, collects what the script
 * prints and parses it line by line, so a test picks a dump by its order in the script. One test
 * plays a stored script through to success, another plays short scripts that must fail with a
 * given message. The last one steps an app directly, because it looks at scene objects and network
 * calls rather than at printed text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ads/ad_net_controller.h"
#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "support/test_paths.h"

namespace pa {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

struct Outcome {
  int code;
  std::vector<Json> dumps;
  std::string err;
};

// The app lives only for this call, so the outcome carries parsed copies and nothing that points
// into it. Json::parse throws on a line that is not JSON, so stray output in a script run fails
// the test that caused it.
Outcome RunScript(std::istream& script) {
  HeadlessApp app(GameOptions{});
  std::ostringstream out, err;
  const int code = RunScriptLines(app, script, out, err);
  std::vector<Json> dumps;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
  return {code, dumps, err.str()};
}

Outcome RunScript(const std::string& script) {
  std::istringstream in(script);
  return RunScript(in);
}

TEST(PrimaryAdCommands, TheScriptRaisesPrimaryAndAppEventsAndTheDumpShowsTheMailboxes) {
  std::ifstream script(test::ScriptPath("primary_adverts.script"));
  ASSERT_TRUE(script);
  const Outcome run = RunScript(script);
  ASSERT_EQ(run.code, 0) << run.err;
  // An ASSERT rather than an EXPECT, because the indexes 0 to 3 below are not bounds-checked.
  ASSERT_EQ(run.dumps.size(), 4u);

  const Json& loaded = run.dumps[0]["mailboxes"];
  EXPECT_EQ(loaded["IsAdInterstitial"], "Yes");
  EXPECT_EQ(loaded["IsVideoLoaded"], "Yes");
  EXPECT_EQ(loaded["Rew_IsHandleAdLoaded"], "Failed");
  // ordered_json compares members in order, so this pins the order of the four entries as well as
  // their values.
  EXPECT_EQ(loaded["primary"], Json::parse(R"({"interstitial": true, "rewarded": true,
      "rewarded_interstitial": false, "app_open": true})"));

  const Json& foreground = run.dumps[1]["mailboxes"];
  EXPECT_EQ(foreground["AdOpen_Err"], "Foreground");
  EXPECT_EQ(foreground["BannerCmd"], "Hide");
  EXPECT_EQ(foreground["NowShowStep"], 1);
  EXPECT_EQ(foreground["primary"]["app_open"], true);  // fresh, though on screen

  const Json& dismissed = run.dumps[2]["mailboxes"];
  EXPECT_EQ(dismissed["NowShowStep"], 3);
  EXPECT_EQ(dismissed["BannerCmd"], "Show");
  EXPECT_EQ(dismissed["primary"]["app_open"], false);  // reloading

  const Json& background = run.dumps[3]["mailboxes"];
  EXPECT_EQ(background["AdOpen_Err"], "Background");
  EXPECT_EQ(background["BannerCmd"], "");
  EXPECT_EQ(background["IsHandleAdLoaded"], "Yes");  // "Show" made the banner
  EXPECT_EQ(background["NowShowStep"], 3);
}

TEST(PrimaryAdCommands, EachWrongEventSaysWhatIsWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {"ad primary loaded video", "unknown advert format 'video' (one of banner|interstitial|"},
      {"ad primary loaded interstitial",
       "the primary network has no interstitial load waiting (nothing has asked it for one; run "
       "frames first)"},
      {"ad primary init", "the primary network has no initialisation waiting"},
      {"frames 1\nad primary init\nad primary init",
       "line 3: the primary network has no "
       "initialisation waiting"},
      {"ad primary closed rewarded", "the primary network has no rewarded advert on screen"},
      {"ad primary opened banner", "the primary network has no banner (nothing has created one)"},
      {"ad primary clicked banner",
       "the banner raises only loaded, load-failed, opened and closed"},
      {"ad primary reward interstitial", "only rewarded and rewarded_interstitial adverts pay"},
      {"ad primary reward rewarded coins many", "'many' is not an amount"},
      {"ad primary paid rewarded 1.5", "'1.5' is not a whole number of micro-units"},
      {"ad primary load-empty banner", "a banner load always gives a banner or an error"},
      {"ad primary expire app_open",
       "the primary network has no app_open advert loaded and not yet shown"},
      {"ad primary loaded", "ad primary loaded takes 1 arguments"},
      {"ad app sideways", "ad app: unknown event 'sideways' (one of foreground, background)"},
      {"ad primary wobble", "ad primary: unknown event 'wobble'"},
  };
  for (const auto& [script, message] : cases) {
    const Outcome run = RunScript(script);
    EXPECT_EQ(run.code, 1) << script;
    EXPECT_THAT(run.err, HasSubstr(message)) << script;
  }
}

TEST(PrimaryAdCommands, TheStartUpSceneHoldsThePrimaryControllersForTheWholeRun) {
  HeadlessApp app(GameOptions{});
  // Looked up before any frame has run, so the objects have to come from building the app itself.
  for (const char* name : {"Ads", "AdNetController", "AdNetOpenAdController"}) {
    EXPECT_NE(app.GetScene().Find(name), nullptr) << name;
  }
  // One frame is enough for the initialise request, which the count below expects exactly once.
  app.StepFrame();
  EXPECT_EQ(app.AdNetworks().primary.Asked().initialize_calls, 1);
  EXPECT_NE(AdNetController::Shared().instance, nullptr);
  // No loaded event has been raised for the network, so its interstitial is not ready yet.
  EXPECT_EQ(app.Dump("mailboxes")["mailboxes"]["primary"]["interstitial"], false);
}

}  // namespace
}  // namespace pa
