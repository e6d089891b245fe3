/*
 * Checks the application services and the camera arithmetic without a window. A recording
 * implementation is installed through the scoped service context, requests go in through
 * GameApp(), and the record is read back from the recorder itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/recording_app_services.h"
#include "platform/services.h"

namespace pa {
namespace {

using ::testing::ElementsAre;

TEST(RecordingAppServices, KeepsWhatTheScreensAskedThroughTheServiceContext) {
  RecordingAppServices app("zh-TW");
  ScopedServices services({nullptr, nullptr, nullptr, &app});
  AppServices& asked = GameApp();
  asked.SetResolution(640, 960, true);
  asked.SetNeverSleep();
  asked.MainCamera().orthographic_size = 480;
  // Only x and y move; z is read back so that the camera's own -10 survives, as the last check
  // expects.
  asked.MainCamera().position = {320, 480, asked.MainCamera().position.z};
  asked.OpenUrl("https://example.org/privacy");
  asked.Quit();
  EXPECT_EQ(asked.SystemLanguage(), "zh-TW");
  const auto& record = app.Asked();
  EXPECT_EQ(record.width, 640);
  EXPECT_EQ(record.height, 960);
  EXPECT_TRUE(record.full_screen);
  EXPECT_TRUE(record.never_sleep);
  EXPECT_THAT(record.opened_urls, ElementsAre("https://example.org/privacy"));
  EXPECT_TRUE(record.quit);
  EXPECT_EQ(app.CameraState().position, (Vec3{320, 480, -10}));
}

TEST(Camera, ShowsOrthographicSizeAboveAndBelowItsPositionAtTheDesignAspect) {
  Camera camera;  // the lobby: 480 x 854, size 427 at (240, 427)
  const Rect lobby = camera.ViewRect();
  EXPECT_FLOAT_EQ(lobby.Left(), 0);
  EXPECT_FLOAT_EQ(lobby.Right(), 480);
  EXPECT_FLOAT_EQ(lobby.Top(), 854);
  // The orthographic size is half the visible height: 480 gives 960 units of height and, at 640 by
  // 960, 640 of width. Centred on (320, 480), the view starts at (0, 0).
  camera = {480, {320, 480, -10}, 640, 960};  // the poker screen
  EXPECT_EQ(camera.ViewportToWorld({0, 0}), (Vec2{0, 0}));
  EXPECT_EQ(camera.ViewportToWorld({0.5f, 1}), (Vec2{320, 960}));
}

}  // namespace
}  // namespace pa
