#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene.h"
#include "sdl/view_mapping.h"
#include "shell/side_content.h"

namespace pa {

class Label;
class TextPainter;
struct DrawLog;

// What the screen shows beside the game, in the free strip left of the view when the window
// has room there (a landscape window): a shaded plate with the title and the lines in
// columns as wide as their texts, a lit line on a bar like the machine's own lit rows, scaled as
// one piece to fit the strip, and left out where its text would be too small to read. It is a
// picture only: the window gives presses beside the view to nothing.
class SidePanel {
 public:
  // The window pixels left of the view, above the bottom reserved strip (w 0: none).
  static SDL_Rect Strip(const ViewMapping& view, int usable_height);
  // Where the plate goes in the strip, as the mapping of its own design space (the plate's
  // centre at the origin); none when the content is empty or would be too small to read.
  static std::optional<ViewMapping> Place(const SideContent& content, const SDL_Rect& strip);
  // Changes whenever the content's texts or lights change.
  static std::uint64_t Fingerprint(const SideContent& content);

  // Whether drawing content in strip would change what was drawn there last.
  bool Changed(const SideContent& content, const SDL_Rect& strip) const;
  // Draws content in strip over the ground already there, and keeps it as drawn.
  void Draw(const SideContent& content, const SDL_Rect& strip, SDL_Renderer* renderer,
            TextPainter& text, DrawLog* log);

 private:
  // The content's texts as labels in the plate's design space.
  void Build(const SideContent& content, float plate_height);

  std::unique_ptr<Scene> texts_;
  std::vector<Label*> labels_;
  std::optional<SideContent> built_;  // the content the labels hold
  std::optional<SideContent> drawn_;
  SDL_Rect strip_{0, 0, 0, 0};
};

}  // namespace pa
