#pragma once

#include <SDL.h>

#include "sdl/draw_log.h"
#include "sdl/picture_cache.h"
#include "sdl/text_painter.h"
#include "sdl/view_mapping.h"

namespace pa {

class FontSet;
class GameObject;
class Scene;
struct Camera;

// Draws a scene's UI model as the camera shows it, scaled into the renderer's output with
// its aspect kept: every active object in drawing order, its images (sprite or plain
// colour, tinted, with alpha; a disabled image is not drawn) and then its labels.
class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontSet& fonts);

  // Clears the output (bars black) and draws the scene above the bottom reserved pixels
  // of the output; returns the mapping it used.
  ViewMapping Draw(Scene& scene, const Camera& camera, float reserved_bottom = 0);

  SDL_Renderer* Renderer() const { return renderer_; }
  TextPainter& Text() { return text_; }
  // Where each text and picture drawn from now on goes (null: nowhere).
  DrawLog* Log() const { return log_; }
  void SetLog(DrawLog* log) {
    log_ = log;
    text_.SetLog(log);
  }

 private:
  void DrawObject(GameObject& object, const ViewMapping& mapping);

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextPainter text_;
  float last_scale_ = 0;
  DrawLog* log_ = nullptr;
};

}  // namespace pa
