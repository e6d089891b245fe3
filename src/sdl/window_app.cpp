#include "sdl/window_app.h"

#include <algorithm>
#include <random>

#include "app/key_input.h"
#include "platform/log.h"
#include "platform/stop_signals.h"
#include "sdl/advert_screens.h"
#include "sdl/key_names.h"
#include "sdl/scene_fingerprint.h"
#include "shell/gs_data.h"
#include "shell/leaving_settlement.h"
#include "shell/settings_keys.h"
#include "shell/side_content.h"

namespace pa {
namespace {

constexpr const char* kWindowTitle = "Pocket Arcade";
constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 854;
constexpr float kDisplayShare = 0.9f;  // of the usable display height, at most
// Of each frame, spent painting ahead the pictures of what the screen has hidden.
constexpr double kPaintAheadSeconds = 0.003;

// A fresh seed every run unless one is given, and auto adverts unless others are.
GameOptions WindowDefaultsFilled(GameOptions options) {
  if (!options.seed) {
    std::random_device device;
    options.seed = (static_cast<std::uint64_t>(device()) << 32) | device();
  }
  if (!options.ads) options.ads = AdSimulation::Auto;
  return options;
}

// A portrait window as tall as the display allows, up to the design height.
void DefaultWindowSize(int& width, int& height) {
  SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kDesignWidth, kDesignHeight};
  // A usable height of 800 gives a window 720 high and 720 * 480 / 854 = 404 wide; at 1000 the
  // height is capped at 854 and the width is 480.
  height = std::min(kDesignHeight, static_cast<int>(static_cast<float>(usable.h) * kDisplayShare));
  height = std::max(height, 320);
  width = height * kDesignWidth / kDesignHeight;
}

double SecondsSince(std::uint64_t counter) {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<WindowApp> WindowApp::Open(const GameOptions& options, WindowSize size,
                                           std::unique_ptr<FontSource> fonts, std::string& error) {
  auto runtime = std::make_unique<SdlRuntime>();
  if (!runtime->Start({}, error)) return nullptr;
  std::unique_ptr<WindowApp> app(
      new WindowApp(options, size, std::move(runtime), std::move(fonts)));
  if (!app->CreateWindow(error)) return nullptr;
  return app;
}

WindowApp::WindowApp(const GameOptions& options, WindowSize size,
                     std::unique_ptr<SdlRuntime> runtime, std::unique_ptr<FontSource> fonts)
    : options_(WindowDefaultsFilled(options)),
      size_(size),
      runtime_(std::move(runtime)),
      opened_at_(SDL_GetPerformanceCounter()),
      app_(options.language),
      fonts_(std::move(fonts)) {}

bool WindowApp::CreateWindow(std::string& error) {
  int width = size_.width;
  int height = size_.height;
  if (width <= 0 || height <= 0) DefaultWindowSize(width, height);
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    Log::Info(std::string("window: drawing with SDL's ") + info.name + " renderer");
  }
  drawing_ = std::make_unique<SceneRenderer>(renderer_, fonts_);

  core_ = std::make_unique<GameCore>(options_, clock_, app_);
  core_->GetScene().Audio().SetRecordLimit(0);  // the window mixes from the sources
  if (runtime_->HasSound()) {
    sounds_ = std::make_unique<SoundBank>(core_->GetScene().GetResources().clips);
    audio_ = std::make_unique<AudioBridge>(*sounds_);
  }
  AddAdvertScreens(overlay_, core_->AdNetworks(), core_->Config().secondary);
  int out_w = 0;
  int out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  mapping_ = ViewMapping::Fit(app_.CameraState(), out_w,
                              out_h - static_cast<int>(AdvertOverlay::ReservedHeight(out_h)));
  if (options_.open_start_screen) core_->OpenStartScreen();
  return true;
}

WindowApp::~WindowApp() { Close(); }

void WindowApp::Close() {
  // Run closes at its end and the destructor calls this again; the flag makes the second call do
  // nothing.
  if (closed_) return;
  closed_ = true;
  if (core_ != nullptr) {
    // Closing (by the player or the system) is a way out: the machine on screen settles first.
    SettleOpenMachine(core_->GetScene());
    core_->EndScene();
    if (!core_->Store().SaveChanges()) {
      Log::Error("window: the settings could not be saved on closing");
    }
  }
  // The bridge was built on the sound bank and the scene renderer on renderer_, so each goes
  // before what it uses.
  audio_.reset();
  sounds_.reset();
  drawing_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

void WindowApp::Run() {
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // 60 fps gives a period of about 16.7 ms; zero or a negative rate counts as 1 fps, which avoids
  // dividing by zero.
  const double period = 1.0 / std::max(options_.fps, 1);
  std::uint64_t next = SDL_GetPerformanceCounter();
  while (Frame()) {
    // The deadline moves on from the previous deadline, not from now, so the whole milliseconds
    // SDL_Delay works in do not add up to drift.
    next += static_cast<std::uint64_t>(period * frequency);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < next) {
      SDL_Delay(static_cast<Uint32>(static_cast<double>(next - now) * 1000.0 / frequency));
    } else {
      next = now;  // behind: start afresh rather than rush to catch up
    }
  }
  Close();
}

bool WindowApp::Frame() {
  if (closed_) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  if (quit_ || app_.QuitRequested() || CaughtStopSignal()) return false;
  clock_.Tick();
  core_->RunFrame();
  overlay_.Update(clock_.Time());
  if (audio_) audio_->Sync(core_->GetScene());
  Draw();
  drawing_->PaintAhead(core_->GetScene(), mapping_, kPaintAheadSeconds);
  if (first_frame_seconds_ == 0) {
    first_frame_seconds_ = SecondsSince(opened_at_);
    Log::Info("window: first frame drawn " + std::to_string(first_frame_seconds_) +
              " s after start");
  }
  return !(quit_ || app_.QuitRequested());
}

void WindowApp::Draw() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Camera& camera = app_.CameraState();
  const SideContent beside = SideContentOf(core_->GetScene());
  Fingerprint f;
  f.Add(SceneFingerprint(core_->GetScene()))
      .Add(SidePanel::Fingerprint(beside))
      .Add(overlay_.StateFingerprint())
      .Add(width)
      .Add(height);
  f.Add(camera.orthographic_size).Add(camera.position).Add(camera.design_width);
  f.Add(camera.design_height).Add(GsData::Get().LanguageMode);
  // A still screen is not drawn again until something changes or the window asks for it.
  if (!redraw_ && f.Value() == drawn_) return;
  // The overlay's pictures are opaque under their texts, so drawn again over themselves they
  // change nothing: while it looks the same it is drawn only where the scene was; when it
  // changes, the scene under it is drawn whole.
  const std::uint64_t overlay_look = overlay_.StateFingerprint();
  if (redraw_ || overlay_look != overlay_drawn_) drawing_->RedrawWhole();
  overlay_drawn_ = overlay_look;
  redraw_ = false;
  drawn_ = f.Value();
  mapping_ =
      drawing_->Draw(core_->GetScene(), camera, AdvertOverlay::ReservedHeight(height), beside);
  const std::vector<SDL_Rect>& changed = drawing_->Changed();
  if (changed.empty()) return;
  SDL_Rect changed_bounds = changed.front();
  for (const SDL_Rect& area : changed) SDL_UnionRect(&changed_bounds, &area, &changed_bounds);
  SDL_RenderSetClipRect(renderer_, &changed_bounds);
  overlay_.Draw(*drawing_, mapping_, GsData::Get().LanguageMode == 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Present(changed);
}

void WindowApp::Present(const std::vector<SDL_Rect>& changed) {
  if (presenter_) {
    SDL_RenderFlush(renderer_);
    SDL_Surface* pixels = SDL_GetWindowSurface(window_);
    if (pixels != nullptr && presenter_(*pixels, changed)) return;
  }
  SDL_RenderPresent(renderer_);
}

void WindowApp::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches come as finger events; the mouse events SDL makes of them are ignored.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // Mouse positions come in window units, but the mapping works in output pixels. With a
      // window 800 units wide and an output 1600 pixels wide, x = 400 becomes 800.
      int window_w = 1;
      int window_h = 1;
      int out_w = 1;
      int out_h = 1;
      SDL_GetWindowSize(window_, &window_w, &window_h);
      SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
      Pointer(event.type == SDL_MOUSEBUTTONDOWN,
              {static_cast<float>(event.button.x) * static_cast<float>(out_w) /
                   static_cast<float>(std::max(window_w, 1)),
               static_cast<float>(event.button.y) * static_cast<float>(out_h) /
                   static_cast<float>(std::max(window_h, 1))});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      Finger(event.tfinger, event.type == SDL_FINGERDOWN);
      break;
    case SDL_KEYDOWN:
      // Repeats from a held key are dropped, so holding it counts as one press.
      if (event.key.repeat == 0) Key(KeyNameOf(event.key.keysym.sym));
      break;
    case SDL_WINDOWEVENT:
      // The window's content may be lost although the game state is unchanged, so the fingerprint
      // check has to be bypassed once.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) redraw_ = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ChangeAppState(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ChangeAppState(true);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      ChangeAppState(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      ChangeAppState(true);
      break;
    default:
      break;
  }
}

void WindowApp::ChangeAppState(bool foreground) {
  // Only a return counts as coming to the foreground, not the focus a new window gets.
  if (foreground == in_foreground_) return;
  in_foreground_ = foreground;
  // The app may be ended in the background: what the machine shows as won is stored now.
  if (!foreground) StoreOpenMachineBalance(core_->GetScene());
  core_->AdNetworks().primary.RaiseAppState(foreground ? pa::AppState::Foreground
                                                       : pa::AppState::Background);
  if (!foreground) core_->WriteSaves();  // the system may end a background app without a word
}

void WindowApp::Key(std::string_view name) {
  // An advert on screen covers the game: keys reach it no more than a finger would.
  if (name.empty() || overlay_.ShowsAdvert()) return;
  if (auto problem = PressKey(core_->GetScene(), core_->Pointer(), std::string(name))) {
    Log::Info("window: " + *problem);
  }
}

void WindowApp::Finger(const SDL_TouchFingerEvent& finger, bool down) {
  if (down) {
    if (finger_) return;
    finger_ = finger.fingerId;
  } else {
    // An empty finger_ also differs from any id, so a release without a tracked press is ignored.
    if (finger_ != finger.fingerId) return;
    finger_.reset();
  }
  int out_w = 1;
  int out_h = 1;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  // SDL gives finger positions as fractions of the window: 0.5 across a 960 pixel output is 480.
  Pointer(down, {finger.x * static_cast<float>(out_w), finger.y * static_cast<float>(out_h)});
}

void WindowApp::Pointer(bool down, Vec2 window_point) {
  // The overlay has first claim on both press and release; what it takes never reaches the game.
  if (down ? overlay_.PointerDown(window_point, mapping_)
           : overlay_.PointerUp(window_point, mapping_)) {
    return;
  }
  const Vec2 design = mapping_.ToDesign(window_point);
  if (down) {
    // A press on the bars beside the view reaches nothing.
    if (mapping_.WindowArea().Contains(window_point)) core_->Pointer().Down(design);
  } else {
    // Unlike a press, a release is passed on even from the bars, so a press that began in the view
    // still ends when the pointer has left it.
    core_->Pointer().Up(design);
  }
}

}  // namespace pa
