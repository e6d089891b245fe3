#include "app/core_dump.h"

#include <cmath>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "app/dump_sections.h"
#include "app/screen_dump.h"
#include "platform/bounded_file.h"
#include "platform/clock.h"
#include "platform/json_check.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "shell/gs_data.h"
#include "shell/side_content.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson Mailboxes() {
  OrderedJson words = OrderedJson::object();
  const auto add = [&words](const char* name, const MailboxWord& word) {
    words[name] = word.Get();
  };
  AdNetInfo::Get().VisitDumpedFields(add);
  VideoAdsInfo::Get().VisitDumpedFields(add);
  words["Ads_mode"] = Ads::Shared().Ads_mode.Get();
  words["IsNeedOutShowAD"] = GsData::Get().IsNeedOutShowAD.load();
  words["NowShowStep"] = AppOpenAdManager::Instance().IsShowIngAd();
  return words;
}

// What the settings file holds on disk now (so unsaved changes do not show); {} while there
// is no file, null when it cannot be read.
OrderedJson StoreFile(const SettingsStore& store) {
  if (store.File().empty()) return OrderedJson::object();
  const BoundedRead read = ReadBoundedFile(store.File(), /*follow_links=*/false);
  if (read.status == BoundedRead::Status::Missing) return OrderedJson::object();
  nlohmann::json parsed = nullptr;
  if (read.status == BoundedRead::Status::Read) ParseOutsideJson(read.text, parsed);
  return parsed.is_discarded() ? OrderedJson(nullptr) : OrderedJson(parsed);
}

// What the screen shows beside the game in a landscape window; null when nothing.
OrderedJson Beside(const Scene& scene) {
  const SideContent side = SideContentOf(scene);
  if (side.Empty()) return nullptr;
  OrderedJson rows = OrderedJson::array();
  OrderedJson lit = OrderedJson::array();
  for (std::size_t i = 0; i < side.rows.size(); ++i) {
    rows.push_back(side.rows[i].cells);
    if (side.rows[i].lit) lit.push_back(i);
  }
  return OrderedJson{{"title", side.title}, {"rows", rows}, {"lit", lit}};
}

// Which layout the screens are drawn in: the design frame's, or spread over a phone's taller
// view (its height in design pixels).
OrderedJson Layout(const PortraitStretch& stretch) {
  if (!stretch.Stretched()) return OrderedJson{{"name", "design"}};
  return OrderedJson{{"name", "portrait"},
                     {"view_height", std::lround(stretch.design_view.y * stretch.factor)}};
}

}  // namespace

void AddCoreDumpSections(DumpSections& sections, const SettingsStore& store, const Clock& clock) {
  sections.Set("frame", [](Scene& scene) { return OrderedJson(scene.FrameCount()); });
  sections.Set("time", [&clock](Scene&) { return OrderedJson(clock.Time()); });
  sections.Set("screen", [](Scene& scene) { return DumpScreenName(scene.CurrentScreen()); });
  sections.Set("compare", [](Scene&) { return OrderedJson(false); });
  sections.Set("flows", [](Scene&) { return OrderedJson::object(); });
  sections.Set("credits", [](Scene&) {
    return OrderedJson{{"GsData", {{"MyCoins", GsData::Get().MyCoins}}}};
  });
  sections.Set("store", [&store](Scene&) { return StoreFile(store); });
  sections.Set("dialog", [](Scene&) { return OrderedJson(nullptr); });
  sections.Set("labels", [](Scene& scene) { return DumpLabels(scene.CurrentScreen()); });
  sections.Set("buttons", [](Scene& scene) { return DumpButtons(scene.CurrentScreen()); });
  sections.Set("beside", [](Scene& scene) { return Beside(scene); });
  sections.Set("layout", [](Scene& scene) { return Layout(scene.Stretch()); });
  sections.Set("mailboxes", [](Scene&) { return Mailboxes(); });
  sections.Set("sounds", [](Scene& scene) { return OrderedJson(scene.Audio().StartedClips()); });
  sections.Set("sounds_dropped",
               [](Scene& scene) { return OrderedJson(scene.Audio().DroppedClips()); });
  sections.Set("audio_paused", [](Scene& scene) { return OrderedJson(scene.Audio().Paused()); });
  sections.Set("audio_volume", [](Scene& scene) { return OrderedJson(scene.Audio().Volume()); });
  // What the front end asked of the device; a front end that records it fills this in.
  sections.Set("app", [](Scene&) { return OrderedJson(OrderedJson::value_t::discarded); });
}

}  // namespace pa
