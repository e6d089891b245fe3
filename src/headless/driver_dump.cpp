/*
 * Fills the dump's "time" and "app" sections from the driver's clock and recorded device requests.
 * The registered functions read their sources when the dump is built, so it shows the values of
 * that moment.
 */
#include "headless/driver_dump.h"

#include <cmath>

#include "app/dump_sections.h"
#include "platform/clock.h"
#include "platform/recording_app_services.h"

namespace pa {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson AppRecord(const RecordingAppServices& app) {
  const auto& asked = app.Asked();
  const Camera& camera = app.CameraState();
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
      {"vibrations", asked.vibrations},
      {"reduced_motion", app.PrefersReducedMotion()},
  };
}

}  // namespace

// Both functions keep references, so clock and app must live for as long as sections can be built.
// At 60 fps the first frame's time reads 0.016667.
void AddDriverDumpSections(DumpSections& sections, const ManualClock& clock,
                           const RecordingAppServices& app) {
  sections.Set("time", [&clock](Scene&) {
    // To the microsecond, so 1/60 s steps read as the times they stand for.
    return OrderedJson(std::round(clock.Elapsed() * 1e6) / 1e6);
  });
  sections.Set("app", [&app](Scene&) { return AppRecord(app); });
}

}  // namespace pa
