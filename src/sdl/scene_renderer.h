#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "sdl/draw_log.h"
#include "sdl/picture_cache.h"
#include "sdl/redraw_regions.h"
#include "sdl/side_panel.h"
#include "sdl/text_painter.h"
#include "sdl/view_mapping.h"

namespace pa {

class FontSet;
class GameObject;
class Scene;
struct Camera;

// Draws a scene's UI model as the camera shows it, scaled into the renderer's output with
// its aspect kept (the screen's backdrop, its first picture covering the whole view, goes on
// beside it): every active object in drawing order, its images (sprite or plain
// colour, tinted, with alpha; a disabled image is not drawn) and then its labels. The
// picture is kept between drawings and only the parts where objects changed are drawn
// again; those parts alone are copied to an output that keeps its pixels between frames
// (a software renderer's), the whole picture to any other. What the screen shows beside the
// game goes in the free strip left of the view, drawn again only when it changes.
class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontSet& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the output (bars black) and draws the scene above the bottom reserved pixels
  // of the output, with beside next to it where there is room; returns the mapping it used.
  ViewMapping Draw(Scene& scene, const Camera& camera, float reserved_bottom = 0,
                   const SideContent& beside = {});

  // Paints ahead the pictures of the scene's hidden objects, in bands of rows, for about
  // seconds: a panel or page that opens later is drawn from pictures already made, rather
  // than painting them all in the frame it opens in. Pictures look the same either way.
  void PaintAhead(Scene& scene, const ViewMapping& mapping, double seconds);

  // The output pixels the last drawing changed (the whole output, or none).
  const std::vector<SDL_Rect>& Changed() const { return changed_; }
  // The next drawing is drawn and copied whole (the output lost or covered its pixels).
  void RedrawWhole() { regions_.Reset(); }

  SDL_Renderer* Renderer() const { return renderer_; }
  TextPainter& Text() { return text_; }
  // Where each text and picture drawn from now on goes (null: nowhere).
  DrawLog* Log() const { return log_; }
  void SetLog(DrawLog* log) {
    log_ = log;
    text_.SetLog(log);
  }

 private:
  // The picture kept between drawings, made again when the output's size changed; null
  // when the renderer cannot draw into one (then every drawing is whole).
  SDL_Texture* Canvas(int width, int height);
  // Returns the view's rects it drew again; the view alone: the whole output.
  std::vector<SDL_Rect> DrawChanged(const std::vector<GameObject*>& objects,
                                    const ViewMapping& mapping, const SDL_Rect& view,
                                    GameObject* backdrop);
  // The side content, when the whole output was drawn or it changed (then on its strip's
  // ground drawn again); whether it drew.
  bool DrawBeside(const SideContent& beside, GameObject* backdrop, const ViewMapping& mapping,
                  int usable_height, bool whole);
  // Beside the view, the window shows the screen's backdrop, darker and stretched to cover
  // it, rather than black bars.
  void FillBeside(GameObject& backdrop, const ViewMapping& mapping);
  // The view's picture of the backdrop stretched to the size beside it and shaded, made once
  // for each backdrop and size: painting it anew at that size costs as much as the rest of a
  // screen's first frame. Null when the renderer cannot draw into a texture.
  SDL_Texture* BesidePicture(const Sprite& sprite, SDL_Texture* view_picture, int width,
                             int height);
  void ClearBesides();
  // Returns the window pixels it covered, its text's ink included.
  SDL_Rect DrawObject(GameObject& object, const ViewMapping& mapping);

  // Copies the canvas's changed parts (or all of it) to the output.
  void CopyToOutput(SDL_Texture* canvas, int width, int height, bool whole);

  SDL_Renderer* renderer_;
  bool output_kept_;  // the output keeps its pixels from one frame to the next
  PictureCache pictures_;
  TextPainter text_;
  float last_scale_ = 0;
  SDL_Texture* canvas_ = nullptr;
  int canvas_width_ = 0;
  int canvas_height_ = 0;
  RedrawRegions regions_;
  SidePanel side_;
  std::uint64_t backdrop_ = 0;  // how the backdrop looked when the bars were last drawn
  // By sprite sheet and index, the view picture's size and the size beside.
  using BesideKey = std::tuple<std::string, int, int, int, int, int>;
  std::map<BesideKey, SDL_Texture*> besides_;
  std::vector<SDL_Rect> changed_;
  DrawLog* log_ = nullptr;
};

}  // namespace pa
