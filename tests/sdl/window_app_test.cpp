#include "sdl/window_app.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/player_press.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_factory.h"
#include "poker/play_5pk.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl_test_support.h"
#include "shell/gs_data.h"

namespace pa {
namespace {

class WindowAppTest : public ::testing::Test {
 protected:
  // The dummy drivers are chosen before a test body can open an app. The process id and test name
  // in the folder's name keep tests running side by side apart, and the removal clears what an
  // earlier process with the same id left.
  void SetUp() override {
    test::UseDummyDrivers();
    folder_ = std::filesystem::temp_directory_path() /
              ("pa-window-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
  }
  // A test's app is a local of its body, so it is gone before this runs and cannot write into the
  // removed folder.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::unique_ptr<WindowApp> Open(int width, int height, bool start_screen = false) {
    GameOptions options;
    options.settings_file = folder_ / "settings.json";
    options.seed = 7;
    options.language = "en";
    options.ads = AdSimulation::None;
    options.open_start_screen = start_screen;
    std::string error;
    auto app =
        WindowApp::Open(options, {width, height}, std::make_unique<FontconfigFontSource>(), error);
    EXPECT_NE(app, nullptr) << error;
    return app;
  }

  // A left click at a window pixel, as SDL reports it.
  static void Click(WindowApp& app, Vec2 window_point) {
    // A press needs both halves, down and up at the same pixel. Device 0 marks a mouse, unlike the
    // id SDL gives to mouse events made from touches.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.which = 0;
      event.button.x = static_cast<Sint32>(window_point.x);
      event.button.y = static_cast<Sint32>(window_point.y);
      app.HandleEvent(event);
    }
  }

  // Kept for the whole test, so a second Open reads the settings the first one wrote.
  std::filesystem::path folder_;
};

// A camera's design resolution paired with the window size it is fitted into.
struct HitCase {
  int design_w, design_h, window_w, window_h;
};

// A button is pressed where it is drawn, whatever the window's size and the camera's design
// resolution; the bars beside the view press nothing; an open modal dialog takes every
// press aimed below it, while its own button works.
TEST_F(WindowAppTest, ClicksHitButtonsWhereTheScaledCameraDrawsThem) {
  for (const HitCase c : {HitCase{480, 854, 480, 854}, HitCase{480, 854, 240, 427},
                          HitCase{480, 854, 900, 600}, HitCase{640, 960, 480, 854}}) {
    auto app = Open(c.window_w, c.window_h);
    ASSERT_NE(app, nullptr);
    GameApp().SetResolution(c.design_w, c.design_h, true);
    Camera& camera = GameApp().MainCamera();
    camera.orthographic_size = static_cast<float>(c.design_h) / 2;
    camera.position = {static_cast<float>(c.design_w) / 2, static_cast<float>(c.design_h) / 2, -10};
    Scene& scene = app->GetScene();
    int presses = 0;
    int dialog_presses = 0;
    const Vec2 at{100, 120};
    Button* button = MakeButton(scene, nullptr, "Btn", {at, {80, 40}}, {}, "GO", 20);
    button->Bind("Go", [&] { ++presses; });
    app->Frame();
    const ViewMapping& m = app->Mapping();
    // Where it is drawn: on a window taller than the design, its place spread over the view.
    const Vec2 drawn = button->Object().WorldPosition();
    const Vec2 on_button = m.ToWindow(drawn);
    Click(*app, on_button);
    EXPECT_EQ(presses, 1) << c.window_w << "x" << c.window_h;
    Click(*app, m.ToWindow({drawn.x + 45, drawn.y}));  // just beside it
    EXPECT_EQ(presses, 1);
    if (m.left >= 2) {
      Click(*app, {m.left / 2, on_button.y});  // on the bar
      EXPECT_EQ(presses, 1);
    }
    GameObject* dialog = MakeObject(scene, nullptr, "Dialog", {{0, 0}, {0, 0}});
    dialog->SetModal(true);
    Button* ok = MakeButton(scene, dialog, "Ok", {{300, 400}, {100, 50}}, {}, "OK", 20);
    ok->Bind("Ok", [&] { ++dialog_presses; });
    app->Frame();
    Click(*app, on_button);
    EXPECT_EQ(presses, 1) << "covered by the dialog";
    Click(*app, app->Mapping().ToWindow(ok->Object().WorldPosition()));
    EXPECT_EQ(dialog_presses, 1);
    dialog->SetActive(false);
    app->Frame();
    Click(*app, on_button);
    EXPECT_EQ(presses, 2);
  }
}

// SDL gives touch positions as fractions of the window, so the pixel is divided by the output
// size. With a 480 x 854 view in a 240 x 427 window, design (100, 120) is pixel (50, 367), sent as
// about (0.21, 0.86).
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, const ViewMapping& m, Vec2 design, int out_w,
                      int out_h) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  const Vec2 at = m.ToWindow(design);
  event.tfinger.x = at.x / static_cast<float>(out_w);
  event.tfinger.y = at.y / static_cast<float>(out_h);
  return event;
}

// One finger points: a second finger laid on a button while the first is down presses
// nothing, and the mouse events SDL makes of touches are not a second press.
TEST_F(WindowAppTest, OnlyTheFirstFingerPoints) {
  auto app = Open(240, 427);
  ASSERT_NE(app, nullptr);
  Scene& scene = app->GetScene();
  int presses = 0;
  MakeButton(scene, nullptr, "Btn", {{100, 120}, {80, 40}}, {}, "GO", 20)->Bind("Go", [&] {
    ++presses;
  });
  app->Frame();
  const ViewMapping& m = app->Mapping();
  const Vec2 away{400, 700};
  const Vec2 button{100, 120};
  for (const SDL_Event& event : {FingerEvent(SDL_FINGERDOWN, 1, m, away, 240, 427),
                                 FingerEvent(SDL_FINGERDOWN, 2, m, button, 240, 427),
                                 FingerEvent(SDL_FINGERUP, 2, m, button, 240, 427),
                                 FingerEvent(SDL_FINGERUP, 1, m, away, 240, 427)}) {
    app->HandleEvent(event);
  }
  EXPECT_EQ(presses, 0) << "the second finger pressed";
  // With both fingers up, finger 2 may point: what counts is being first down, not the id.
  app->HandleEvent(FingerEvent(SDL_FINGERDOWN, 2, m, button, 240, 427));
  // These arrive while the finger is still down, as a touch's mouse copies can. A total of 1 means
  // the finger pressed and the copies did not.
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event mouse{};
    mouse.type = type;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    const Vec2 at = m.ToWindow(button);
    mouse.button.x = static_cast<Sint32>(at.x);
    mouse.button.y = static_cast<Sint32>(at.y);
    app->HandleEvent(mouse);
  }
  app->HandleEvent(FingerEvent(SDL_FINGERUP, 2, m, button, 240, 427));
  EXPECT_EQ(presses, 1);
}

// Gives the time of the last write and, through the reference, the inode. The time alone could
// miss a rewrite within the clock's resolution.
std::filesystem::file_time_type Stamp(const std::filesystem::path& file, ino_t& inode) {
  struct stat info {};
  stat(file.c_str(), &info);
  inode = info.st_ino;
  return std::filesystem::last_write_time(file);
}

// The atomic save writes a new file each time, so an unchanged inode means no save.
TEST_F(WindowAppTest, ClosingSavesWhatIsUnsavedAndNothingTwice) {
  const auto file = folder_ / "settings.json";
  {
    auto app = Open(240, 427, true);
    ASSERT_NE(app, nullptr);
    for (int i = 0; i < 5; ++i) app->Frame();
    // Counted after a few frames, so that writes made while starting are not mistaken for the
    // test's own.
    const auto writes = GameStore().Counts().writes;
    GameStore().SetInt("DuVi01_Credit", 4321);
    GameStore().Save();
    GameStore().Save();
    EXPECT_EQ(GameStore().Counts().writes, writes) << "saves wait for the end of the frame";
    app->Frame();
    EXPECT_EQ(GameStore().Counts().writes, writes + 1) << "the saves of one frame are one write";
    ino_t before = 0;
    const auto written = Stamp(file, before);
    app->Close();
    ino_t after = 0;
    EXPECT_EQ(Stamp(file, after), written);
    EXPECT_EQ(before, after) << "an up-to-date file is left alone";
    app->Close();  // a second close does nothing
    EXPECT_EQ(Stamp(file, after), written);
  }
  {
    // The first app ended with its block, so this value can only have come back through the file.
    auto app = Open(240, 427);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(GameStore().GetInt("DuVi01_Credit"), 4321);
    GameStore().SetString("unsaved", "kept");  // written without a save
    app->Close();
  }
  std::ifstream in(file);
  const nlohmann::json saved = nlohmann::json::parse(in);
  // The defaults differ from the expected values, so a missing key fails the check.
  EXPECT_EQ(saved.value("unsaved", ""), "kept");
  EXPECT_EQ(saved.value("DuVi01_Credit", 0), 4321);
}

// No frame runs between Save and the event, so the file can only have been written by the event's
// handler. A system may suspend the app right after this event, and the end of the frame might not
// come.
TEST_F(WindowAppTest, GoingToTheBackgroundWritesTheSavesAskedForAtOnce) {
  auto app = Open(240, 427, true);
  ASSERT_NE(app, nullptr);
  app->Frame();
  GameStore().SetInt("DuVi01_Credit", 777);
  GameStore().Save();
  SDL_Event event{};
  event.type = SDL_APP_WILLENTERBACKGROUND;
  app->HandleEvent(event);
  std::ifstream in(folder_ / "settings.json");
  EXPECT_EQ(nlohmann::json::parse(in).value("DuVi01_Credit", 0), 777);
}

TEST_F(WindowAppTest, TheWindowKeepsNoRecordOfTheClipsItStarts) {
  auto app = Open(240, 427, true);
  ASSERT_NE(app, nullptr);
  // A window can run for hours, and a list growing with each clip would never be emptied.
  for (int i = 0; i < 1000; ++i) app->GetScene().Audio().NoteStarted("Audio/Put08");
  EXPECT_TRUE(app->GetScene().Audio().StartedClips().empty());
}

// A presenter handed only the changed rects of each frame, copying them to a picture of its
// own, keeps exactly the window's picture (banner included) through a Little Mary round,
// whose lamps change the window in several small places at once.
TEST_F(WindowAppTest, APresenterGivenTheChangedRectsKeepsTheWholePicture) {
  auto app = Open(240, 427);
  ASSERT_NE(app, nullptr);
  Scene& scene = app->GetScene();
  scene.Destroy(scene.CurrentScreen());
  ASSERT_NE(scene.Instantiate("Prefabs/PlayMaLi_UI"), nullptr);
  SDL_Surface* shown = nullptr;
  int presents = 0;
  int several = 0;  // frames shown in more than one rect, each smaller than the window
  app->PresentWith([&](SDL_Surface& pixels, const std::vector<SDL_Rect>& changed) {
    if (shown == nullptr) {
      shown = SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 32, pixels.format->format);
    }
    for (SDL_Rect rect : changed) SDL_BlitSurface(&pixels, &rect, shown, &rect);
    ++presents;
    several += changed.size() > 1 ? 1 : 0;
    return true;
  });
  constexpr int kFrames = 240;
  for (int frame = 0; frame < kFrames && app->Frame(); ++frame) {
    if (frame == 30) {
      EXPECT_EQ(PressAsPlayer(scene, app->Core().Pointer(), "MyBTN_BetAll"), std::nullopt);
      EXPECT_EQ(PressAsPlayer(scene, app->Core().Pointer(), "MyBTN_Start"), std::nullopt);
    }
    SDL_Delay(10);  // the round's lamps move with the real clock
    SDL_Surface* window = SDL_GetWindowSurface(app->Window());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(shown, nullptr);
    const auto bytes =
        static_cast<std::size_t>(window->pitch) * static_cast<std::size_t>(window->h);
    ASSERT_EQ(std::memcmp(window->pixels, shown->pixels, bytes), 0) << "frame " << frame;
  }
  SDL_FreeSurface(shown);
  EXPECT_GT(several, 0);
  EXPECT_LT(presents, kFrames);  // a still frame is not shown again
}

// Losing the focus stores a count-up under way as if it were done, the screen going on;
// closing the window counts it in.
TEST_F(WindowAppTest, FocusLossAndClosingKeepACountUpUnderWay) {
  const auto file = folder_ / "settings.json";
  auto app = Open(480, 854);
  ASSERT_NE(app, nullptr);
  app->GetScene().Instantiate("5PK/Prefabs/Play_5PK_En");
  for (int i = 0; i < 3; ++i) app->Frame();
  auto* poker = app->GetScene().CurrentScreen()->GetComponentInChildren<Play5PK>();
  ASSERT_NE(poker, nullptr);
  const int coins = GsData::Get().MyCoins;
  Play5PK::Shared().Play_PA = Pk5Flow::kShowWin;
  poker->Round.WinScore = poker->Round.NeedAddScore = 50;

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  app->HandleEvent(focus);
  EXPECT_EQ(GameStore().GetInt("DuVi01_Credit"), coins + 50);
  EXPECT_EQ(GsData::Get().MyCoins, coins);
  EXPECT_EQ(poker->Round.NeedAddScore, 50);

  // The count-up went on after the focus came back.
  poker->Round.NeedAddScore = 30;
  GsData::Get().MyCoins = coins + 20;
  app->Close();
  std::ifstream in(file);
  EXPECT_EQ(nlohmann::json::parse(in).value("DuVi01_Credit", 0), coins + 50);
}

TEST_F(WindowAppTest, SoundSwitchPausesEveryChannelAndLiftingItResumes) {
  auto app = Open(240, 427);
  ASSERT_NE(app, nullptr);
  ASSERT_NE(app->Audio(), nullptr) << "the dummy sound driver opens";
  Scene& scene = app->GetScene();
  GameObject* object = scene.CreateObject("Speaker");
  auto* source = object->AddComponent<AudioSource>();
  const auto& clips = scene.GetResources().clips.Clips();
  ASSERT_FALSE(clips.empty());
  source->SetClip({clips.begin()->first, 0});
  // A looping clip does not end by itself, so a silent channel at the end is the work of Stop.
  source->SetLoop(true);
  source->Play();
  // The sounds are made on a thread of their own; the source starts once they are there.
  int channel = -1;
  // The channel is negative until the sound has started. The wait is bounded at 500 frames of at
  // least 5 ms, some 2.5 seconds, so a sound that never comes fails the test instead of hanging
  // it.
  for (int frame = 0; frame < 500 && channel < 0; ++frame) {
    app->Frame();
    channel = app->Audio()->ChannelOf(object->Id(), 0);
    SDL_Delay(5);
  }
  ASSERT_GE(channel, 0);
  // SDL_mixer counts a paused channel as playing, so both questions are asked.
  EXPECT_TRUE(Mix_Playing(channel));
  EXPECT_FALSE(Mix_Paused(channel));
  scene.Audio().SetPaused(true);
  app->Frame();
  EXPECT_TRUE(Mix_Paused(channel));
  scene.Audio().SetPaused(false);
  app->Frame();
  EXPECT_FALSE(Mix_Paused(channel));
  source->Stop();
  app->Frame();
  EXPECT_FALSE(Mix_Playing(channel));
}

// Finds the first active button in draw order bound to this handler, or null. The scene keeps
// ownership.
Button* ButtonOf(Scene& scene, std::string_view handler) {
  for (GameObject* object : scene.DrawOrder()) {
    Button* button = object->GetComponent<Button>();
    if (button != nullptr && button->Handler() == handler && object->ActiveInHierarchy())
      return button;
  }
  return nullptr;
}

// A key presses the button it stands for, once per press: a key held down does not repeat.
TEST_F(WindowAppTest, KeysPressTheirButtonsOncePerPress) {
  auto app = Open(480, 854);
  ASSERT_NE(app, nullptr);
  GameObject* root = app->GetScene().Instantiate("5PK/Prefabs/Play_5PK_En");
  ASSERT_NE(root, nullptr);
  auto* poker = root->GetComponent<Play5PK>();
  app->Frame();
  const auto key = [&](SDL_Keycode code, Uint8 repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    app->HandleEvent(event);
  };
  key(SDLK_KP_PLUS, 0);
  key(SDLK_KP_PLUS, 1);
  EXPECT_EQ(poker->Round.TotalBet, poker->Round.BaseBet);
  key(SDLK_EQUALS, 0);
  EXPECT_EQ(poker->Round.TotalBet, 2 * poker->Round.BaseBet);
  key(SDLK_F1, 0);  // no key of the game
  key(SDLK_LEFT, 0);
  EXPECT_EQ(poker->Round.TotalBet, poker->Round.BaseBet);
}

// The Little Mary screen's sound switch, clicked as a player would, pauses what plays.
TEST_F(WindowAppTest, LittleMarySoundSwitchPausesTheMixer) {
  auto app = Open(480, 854);
  ASSERT_NE(app, nullptr);
  Scene& scene = app->GetScene();
  ASSERT_NE(scene.Instantiate("Prefabs/PlayMaLi_UI"), nullptr);
  app->Frame();
  Button* sound = ButtonOf(scene, "MyBTN_SetSound");
  ASSERT_NE(sound, nullptr);
  GameObject* object = scene.CreateObject("Speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip({scene.GetResources().clips.Clips().begin()->first, 0});
  source->SetLoop(true);
  source->Play();
  int channel = -1;
  for (int frame = 0; frame < 500 && channel < 0; ++frame) {
    app->Frame();
    channel = app->Audio()->ChannelOf(object->Id(), 0);
    SDL_Delay(5);
  }
  ASSERT_GE(channel, 0);
  const Vec2 at = app->Mapping().ToWindow(sound->Object().WorldPosition());
  // The click flips the scene's pause switch and the following frame passes it to the mixer, so
  // both are checked. The second click at the same spot flips it back.
  Click(*app, at);
  app->Frame();
  EXPECT_TRUE(scene.Audio().Paused());
  EXPECT_TRUE(Mix_Paused(channel));
  Click(*app, at);
  app->Frame();
  EXPECT_FALSE(scene.Audio().Paused());
  EXPECT_FALSE(Mix_Paused(channel));
}

}  // namespace
}  // namespace pa
