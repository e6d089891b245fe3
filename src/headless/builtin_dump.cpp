/*
 * Fills the state dump with its standard sections. AddBuiltInDumpSections registers one callback
 * per section, and a callback builds its JSON when it is called, so a dump shows the values of
 * that moment and not those at registration. The callbacks read the scene they are given,
 * process-wide records such as GsData and AdNetInfo, or the HeadlessApp they capture by reference,
 * which must therefore still exist whenever they run.
 */
#include "headless/builtin_dump.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "headless/headless_app.h"
#include "headless/screen_dump.h"
#include "shell/gs_data.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

Json Mailboxes() {
  static const std::pair<const char*, const MailboxWord*> kWords[] = {
      {"IsAdInterstitial", &AdNetInfo::IsAdInterstitial},
      {"IsAdInterstitial_Close", &AdNetInfo::IsAdInterstitial_Close},
      {"IsHandleAdLoaded", &AdNetInfo::IsHandleAdLoaded},
      {"IsVideoLoaded", &AdNetInfo::IsVideoLoaded},
      {"IsVideoShowed", &AdNetInfo::IsVideoShowed},
      {"BannerCmd", &AdNetInfo::BannerCmd},
      {"Rew_IsHandleAdLoaded", &AdNetInfo::Rew_IsHandleAdLoaded},
      {"Rew_IsAdInterstitial", &AdNetInfo::Rew_IsAdInterstitial},
      {"Rew_IsAdInterstitial_Close", &AdNetInfo::Rew_IsAdInterstitial_Close},
      {"Rew_IsAdInterstitial_Showed", &AdNetInfo::Rew_IsAdInterstitial_Showed},
      {"AdOpen_Err", &AdNetInfo::AdOpen_Err},
      {"Ads_Flow", &VideoAdsInfo::Ads_Flow},
      {"Ads_mode", &Ads::Ads_mode},
  };
  // The JSON type keeps insertion order, so the words are listed in table order, followed by the
  // two values that are not MailboxWords.
  Json words = Json::object();
  for (const auto& [name, word] : kWords) words[name] = word->Get();
  words["IsNeedOutShowAD"] = GsData::IsNeedOutShowAD.load();
  words["NowShowStep"] = AppOpenAdManager::Instance().IsShowIngAd();
  return words;
}

// What the settings file holds on disk now (so unsaved changes do not show); {} while there
// is no file, null when it cannot be read.
Json StoreFile(const SettingsStore& store) {
  std::ifstream in(store.File(), std::ios::binary);
  if (store.File().empty() || !in) return Json::object();
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad text gives a discarded value instead of a throw. An empty file counts
  // as bad text, so it shows as null and not as {}.
  Json parsed = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  return parsed.is_discarded() ? Json(nullptr) : parsed;
}

Json AppRecord(const RecordingAppServices& app) {
  const auto& asked = app.Asked();
  const Camera& camera = app.CameraState();
  // nlohmann makes a braced list an object only when every element is a pair that starts with a
  // string. So {"resolution", {800, 600}} becomes a member whose value is the array [800, 600].
  return {
      {"resolution", {asked.width, asked.height}},
      {"full_screen", asked.full_screen},
      {"never_sleep", asked.never_sleep},
      {"language", app.SystemLanguage()},
      {"camera",
       {{"size", camera.orthographic_size},
        {"position", {camera.position.x, camera.position.y, camera.position.z}}}},
      {"opened_urls", asked.opened_urls},
      {"quit", asked.quit},
  };
}

}  // namespace

void AddBuiltInDumpSections(DumpSections& sections, HeadlessApp& app) {
  sections.Set("frame", [](Scene& scene) { return Json(scene.FrameCount()); });
  // One step of 1/60 s is 0.01666...; times 1e6 and rounded that is 16667, so the dump shows
  // 0.016667.
  sections.Set("time", [&app](Scene&) {
    // To the microsecond, so 1/60 s steps read as the times they stand for.
    return Json(std::round(app.Clock().Elapsed() * 1e6) / 1e6);
  });
  sections.Set("screen", [](Scene& scene) { return DumpScreenName(scene.CurrentScreen()); });
  sections.Set("compare", [](Scene&) { return Json(false); });
  sections.Set("flows", [](Scene&) { return Json::object(); });
  sections.Set("credits", [](Scene&) { return Json{{"GsData", {{"MyCoins", GsData::MyCoins}}}}; });
  sections.Set("store", [&app](Scene&) { return StoreFile(app.Store()); });
  sections.Set("dialog", [](Scene&) { return Json(nullptr); });
  sections.Set("labels", [](Scene& scene) { return DumpLabels(scene.CurrentScreen()); });
  sections.Set("buttons", [](Scene& scene) { return DumpButtons(scene.CurrentScreen()); });
  sections.Set("mailboxes", [](Scene&) { return Mailboxes(); });
  // This reads the list without emptying it. The dump command takes the clips after printing, so
  // an until that polls this section does not use them up.
  sections.Set("sounds", [](Scene& scene) { return Json(scene.Audio().StartedClips()); });
  sections.Set("audio_paused", [](Scene& scene) { return Json(scene.Audio().Paused()); });
  sections.Set("app", [&app](Scene&) { return AppRecord(app.App()); });
}

}  // namespace pa
