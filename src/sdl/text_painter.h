#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/text_layout.h"

namespace pa {

class FontSet;
class Label;
struct DrawLog;
struct UiVertex;
struct ViewMapping;

// Draws texts with glyphs rendered once per character and pixel size. A label's glyphs
// follow its mesh: each character takes the height and the four vertex colours of its quad
// (so a gradient modifier shows), and the line is spaced by the font's real advances and
// aligned in the label's rect. Every text fits its box with a margin: a text too large is
// drawn smaller, down to a floor of its size, and beyond that squeezed sideways. In a box
// tall enough for two lines at the floor size, a text that would have to shrink much is
// wrapped instead, at the largest size at which its lines fit.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, FontSet& fonts);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Returns the rect its glyphs' ink covers (0 x 0: nothing drawn).
  SDL_FRect DrawLabel(Label& label, const ViewMapping& mapping);
  // One line centred on a window point, at most max_width wide, for what the front end
  // draws itself.
  void DrawLine(std::string_view utf8, Vec2 centre, float pixels, float max_width, SDL_Color color);
  // A centred text in a window box, wrapped when the box is tall enough.
  void DrawText(std::string_view utf8, const SDL_FRect& box, float pixels, SDL_Color color);
  // Drops the glyphs rendered so far (the window's scale changed).
  void Clear();
  // Where each text drawn from now on goes (null: nowhere).
  void SetLog(DrawLog* log) { log_ = log; }

 private:
  struct Glyph {
    SDL_Texture* texture = nullptr;  // null for a blank or a missing glyph
    float width = 0;
    float height = 0;
    float advance = 0;
    float ascent = 0;
    // The ink: from the pen across, and from the top of the glyph's picture down.
    float ink_left = 0;
    float ink_right = 0;
    float ink_top = 0;
    float ink_bottom = 0;
  };
  // One glyph where it goes, with its quad's colours (top, bottom on each side).
  struct Placed {
    const Glyph* glyph;
    float left;
    float top;
    float squeeze;
    SDL_Color left_colors[2];
    SDL_Color right_colors[2];
  };
  struct Layout {
    std::vector<Placed> glyphs;
    float widest = 0;  // the widest line before any squeeze
    SDL_FRect ink{0, 0, 0, 0};
    std::vector<SDL_FRect> line_inks;
    int pixels = 0;
  };
  // A text at one size in the lines it is drawn in; lines of its own (wrapped, or a text
  // without a mesh) are placed in the room by the painter, else where the mesh puts them.
  struct Setting {
    std::vector<std::u32string> lines;
    int pixels = 0;
    bool own_lines = false;
  };
  // Where a text's glyphs take their colours and heights: a label's mesh, or one colour.
  struct Source {
    const std::vector<UiVertex>* mesh = nullptr;
    SDL_Color color{255, 255, 255, 255};
    TextAlign align;
    float mesh_scale = 1;  // window pixels per mesh unit at the full size
    float full_size = 0;   // the text's size in window pixels
    float narrowest = 1;   // the share of its width a line may be narrowed to
  };
  const Glyph& GlyphFor(char32_t cp, int pixels);
  static SDL_FRect InkOf(const Glyph& glyph, float left, float top, float squeeze);
  float LineWidth(const std::u32string& line, int pixels);
  Layout LayOut(const Setting& setting, const Source& source, const SDL_FRect& room);
  Layout Fit(std::string_view utf8, const Source& source, const SDL_FRect& room, bool may_wrap,
             int largest);
  // A label fitted to its box at no more than largest pixels, with the box.
  Layout FitLabel(Label& label, const ViewMapping& mapping, int largest, SDL_FRect& box);
  bool Wrap(const std::vector<std::u32string>& paragraphs, const Source& source,
            const SDL_FRect& room, int largest, int smallest, Layout& out);
  void Draw(const Layout& layout, std::string_view text, const SDL_FRect& box);
  void DrawQuad(const Glyph& glyph, float left, float top, float squeeze,
                const SDL_Color (&left_colors)[2], const SDL_Color (&right_colors)[2]);
  void Record(std::string_view text, const SDL_FRect& box, const Layout& layout);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  DrawLog* log_ = nullptr;
};

}  // namespace pa
