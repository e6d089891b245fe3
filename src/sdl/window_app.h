#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_core.h"
#include "platform/clock.h"
#include "sdl/advert_overlay.h"
#include "sdl/audio_bridge.h"
#include "sdl/font_set.h"
#include "sdl/scene_renderer.h"
#include "sdl/sdl_app_services.h"
#include "sdl/sdl_runtime.h"
#include "sdl/sound_bank.h"

namespace pa {

// The window's size in pixels; 0: fitted to the display.
struct WindowSize {
  int width = 0;
  int height = 0;
};

// The game in a window: a real clock, the frame loop at the chosen rate, mouse and touch
// as pointer events in the camera's design space, the scene drawn every frame, the sounds
// mixed, the simulated adverts shown over the game, and the settings file in the data
// folder.
class WindowApp {
 public:
  // Null, with the reason in error, when SDL or the window cannot start (no display).
  // Texts are drawn with the fonts of fonts (installed ones, or files shipped with a page).
  // Options left open are a fresh seed and auto adverts.
  static std::unique_ptr<WindowApp> Open(const GameOptions& options, WindowSize size,
                                         std::unique_ptr<FontSource> fonts, std::string& error);
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  // Runs frames until the player closes the window or the game quits; then closes.
  void Run();
  // One frame: events, the clock, the scene, sound, drawing. False once the app is to close.
  bool Frame();
  void HandleEvent(const SDL_Event& event);
  // Ends the scene (its components' destroy hooks run) and saves what is unsaved. Once.
  void Close();

  // The app went to the background (a phone's home button, a browser tab hidden or closed)
  // or came back: the primary network's app-state event; going saves at once, since the
  // system may end a background app without a word.
  void ChangeAppState(bool foreground);

  GameCore& Core() { return *core_; }
  Scene& GetScene() { return core_->GetScene(); }
  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  const SettingsStore& Store() const { return core_->Store(); }
  const AudioBridge* Audio() const { return audio_.get(); }
  AdvertOverlay& Adverts() { return overlay_; }
  FontSet& Fonts() { return fonts_; }
  SimulatedAdNetworks& AdNetworks() { return core_->AdNetworks(); }
  // The view of the last frame drawn.
  const ViewMapping& Mapping() const { return mapping_; }
  // Puts the window's pixels on screen: the window's own surface, as drawn, and the rects of
  // it that changed since the last call; false when it cannot (SDL shows the frame then).
  using Presenter = std::function<bool(SDL_Surface& pixels, const std::vector<SDL_Rect>& changed)>;
  // Frames are shown by presenter rather than by SDL, which shows the whole window each time.
  void PresentWith(Presenter presenter) { presenter_ = std::move(presenter); }

  // Seconds from opening to the first frame on screen; 0 before it.
  double FirstFrameSeconds() const { return first_frame_seconds_; }

 private:
  WindowApp(const GameOptions& options, WindowSize size, std::unique_ptr<SdlRuntime> runtime,
            std::unique_ptr<FontSource> fonts);
  bool CreateWindow(std::string& error);
  void Pointer(bool down, Vec2 window_point);
  // A finger's press or release; only the first finger down points, until it is lifted.
  void Finger(const SDL_TouchFingerEvent& finger, bool down);
  // A key by the game's name for it, pressed as a player would press its button.
  void Key(std::string_view name);
  void Draw();
  void Present(const std::vector<SDL_Rect>& changed);

  GameOptions options_;  // the seed and the adverts filled in
  WindowSize size_;
  std::unique_ptr<SdlRuntime> runtime_;
  std::uint64_t opened_at_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  RealClock clock_;
  SdlAppServices app_;
  FontSet fonts_;
  std::unique_ptr<GameCore> core_;  // made once the window is there
  std::unique_ptr<SceneRenderer> drawing_;
  std::unique_ptr<SoundBank> sounds_;
  std::unique_ptr<AudioBridge> audio_;
  AdvertOverlay overlay_;
  ViewMapping mapping_;
  double first_frame_seconds_ = 0;
  std::uint64_t drawn_ = 0;          // the fingerprint of what is on screen
  std::uint64_t overlay_drawn_ = 0;  // the overlay's, when it was last drawn whole
  Presenter presenter_;
  bool redraw_ = true;
  std::optional<SDL_FingerID> finger_;  // the finger that points
  bool in_foreground_ = true;
  bool closed_ = false;
  bool quit_ = false;
};

}  // namespace pa
