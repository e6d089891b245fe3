#include "sdl/text_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/text_layout.h"
#include "platform/text_wrap.h"
#include "sdl/draw_log.h"
#include "sdl/font_set.h"
#include "sdl/view_mapping.h"

namespace pa {
namespace {

// Where the baseline sits in a character's quad, from its top: room below for descenders.
constexpr float kBaseline = 0.8f;
// A text that does not fit is drawn smaller down to this share of its size, then squeezed.
constexpr float kSmallestShare = 0.6f;
// A text that fits at this share of its size or more is only drawn smaller, never wrapped.
constexpr float kMildShare = 0.85f;
// Lines are this many times their size apart, as the mesh lays them out.
constexpr float kLinePitch = 1.2f;
// Wrapped lines keep this share of the room across, for the rounding of real glyph widths.
constexpr float kWidthMargin = 0.98f;

// A text's alpha is the share of its light that shows (a dimmed caption at 0.3 gives 0.3 of
// its light, as the eye sees it): the renderer blends sRGB values, so the share is turned
// into the coverage that gives that much light over a dark ground.
Uint8 LightShare(Uint8 alpha) {
  if (alpha == 0 || alpha == 255) return alpha;
  return static_cast<Uint8>(
      std::lround(255.0f * std::pow(static_cast<float>(alpha) / 255.0f, 1.0f / 2.2f)));
}

SDL_Color ToSdl(const Color32& c) { return {c.r, c.g, c.b, LightShare(c.a)}; }

SDL_Color Lerp(const SDL_Color& a, const SDL_Color& b, float t) {
  const auto mix = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(
        std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

float LineStart(HorizontalAlign align, float box_left, float box_right, float width) {
  switch (align) {
    case HorizontalAlign::Left:
      return box_left;
    case HorizontalAlign::Right:
      return box_right - width;
    case HorizontalAlign::Center:
      break;
  }
  return (box_left + box_right - width) / 2;
}

// The part of a box a text may fill: clear of a plate's rim and rounded ends.
SDL_FRect RoomIn(const SDL_FRect& box) {
  const float side = std::min(box.h * 0.2f, box.w * 0.08f);
  const float above = box.h * 0.02f;
  return {box.x + side, box.y + above, box.w - 2 * side, box.h - 2 * above};
}

SDL_FRect Union(const SDL_FRect& a, const SDL_FRect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// How much smaller a text must be to fit the room: its widest line across, its ink's
// height up and down (a text taller than the room is centred in it).
float FitFactor(const auto& layout, const SDL_FRect& room, float narrowest = 1) {
  float fit = 1;
  const float narrowed = layout.widest * narrowest;
  if (room.w > 0 && narrowed > room.w) fit = room.w / narrowed;
  if (room.h > 0 && layout.ink.h > room.h) fit = std::min(fit, room.h / layout.ink.h);
  return fit;
}

// A text whose ink leaves the room above or below is moved to the room's middle.
void CentreInRoom(auto& layout, const SDL_FRect& room) {
  auto& ink = layout.ink;
  if (ink.h <= 0 || (ink.y >= room.y && ink.y + ink.h <= room.y + room.h)) return;
  const float shift = (room.y + room.h / 2) - (ink.y + ink.h / 2);
  ink.y += shift;
  for (auto& glyph : layout.glyphs) glyph.top += shift;
  for (auto& line : layout.line_inks) line.y += shift;
}

// A glyph's colours from its quad's vertex colours, blended at the shares t0 and t1 of the
// quad's height where the glyph's picture starts and ends.
void QuadColours(const UiVertex* q, float t0, float t1, auto& placed) {
  t0 = std::clamp(t0, 0.0f, 1.0f);
  t1 = std::clamp(t1, 0.0f, 1.0f);
  placed.left_colors[0] = Lerp(ToSdl(q[1].color), ToSdl(q[0].color), t0);
  placed.left_colors[1] = Lerp(ToSdl(q[1].color), ToSdl(q[0].color), t1);
  placed.right_colors[0] = Lerp(ToSdl(q[2].color), ToSdl(q[3].color), t0);
  placed.right_colors[1] = Lerp(ToSdl(q[2].color), ToSdl(q[3].color), t1);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextPainter::~TextPainter() { Clear(); }

void TextPainter::Clear() {
  for (auto& [key, glyph] : glyphs_) {
    if (glyph.texture != nullptr) SDL_DestroyTexture(glyph.texture);
  }
  glyphs_.clear();
}

const TextPainter::Glyph& TextPainter::GlyphFor(char32_t cp, int pixels) {
  const std::uint64_t key =
      (static_cast<std::uint64_t>(cp) << 16) | static_cast<std::uint64_t>(pixels);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph glyph;
  TTF_Font* font = fonts_.Open(fonts_.FaceFor(cp), pixels);
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  if (font != nullptr &&
      TTF_GlyphMetrics32(font, cp, &min_x, &max_x, &min_y, &max_y, &advance) == 0) {
    glyph.advance = static_cast<float>(advance);
    glyph.ascent = static_cast<float>(TTF_FontAscent(font));
    glyph.ink_left = static_cast<float>(min_x);
    glyph.ink_right = static_cast<float>(max_x);
    glyph.ink_top = glyph.ascent - static_cast<float>(max_y);
    glyph.ink_bottom = glyph.ascent - static_cast<float>(min_y);
    if (!IsLayoutBlank(cp)) {
      if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, {255, 255, 255, 255})) {
        glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        glyph.width = static_cast<float>(surface->w);
        glyph.height = static_cast<float>(surface->h);
        SDL_FreeSurface(surface);
        if (glyph.texture != nullptr) {
          SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(glyph.texture, SDL_ScaleModeLinear);
        }
      }
    }
  }
  return glyphs_.emplace(key, glyph).first->second;
}

void TextPainter::DrawQuad(const Glyph& glyph, float left, float top, float squeeze,
                           const SDL_Color (&left_colors)[2], const SDL_Color (&right_colors)[2]) {
  const float right = left + glyph.width * squeeze;
  const float bottom = top + glyph.height;
  const auto same = [](const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  if (same(left_colors[0], left_colors[1]) && same(left_colors[0], right_colors[0]) &&
      same(left_colors[0], right_colors[1])) {
    // One colour: a plain tinted copy, much cheaper than geometry on the software renderer.
    const SDL_Color& c = left_colors[0];
    SDL_SetTextureColorMod(glyph.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyph.texture, c.a);
    const SDL_FRect target{std::round(left), std::round(top), right - left, bottom - top};
    SDL_RenderCopyF(renderer_, glyph.texture, nullptr, &target);
    return;
  }
  const SDL_Vertex vertices[4] = {
      {{left, top}, left_colors[0], {0, 0}},
      {{right, top}, right_colors[0], {1, 0}},
      {{right, bottom}, right_colors[1], {1, 1}},
      {{left, bottom}, left_colors[1], {0, 1}},
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, glyph.texture, vertices, 4, kIndices, 6);
}

SDL_FRect TextPainter::InkOf(const Glyph& glyph, float left, float top, float squeeze) {
  return {left + glyph.ink_left * squeeze, top + glyph.ink_top,
          (glyph.ink_right - glyph.ink_left) * squeeze, glyph.ink_bottom - glyph.ink_top};
}

float TextPainter::LineWidth(const std::u32string& line, int pixels) {
  float width = 0;
  for (const char32_t cp : line) width += GlyphFor(cp, pixels).advance;
  return width;
}

TextPainter::Layout TextPainter::LayOut(const Setting& setting, const Source& source,
                                        const SDL_FRect& room) {
  Layout layout;
  layout.pixels = setting.pixels;
  const auto pixels = static_cast<float>(setting.pixels);
  const float pitch = kLinePitch * pixels;
  const float block = pitch * static_cast<float>(setting.lines.size());
  float line_top = source.align.vertical == VerticalAlign::Top      ? room.y
                   : source.align.vertical == VerticalAlign::Bottom ? room.y + room.h - block
                                                                    : room.y + (room.h - block) / 2;
  // The quad of a line of its own sits in the middle of its pitch.
  line_top += (pitch - pixels) / 2;
  const float centre_y = room.y + room.h / 2;
  // The mesh is laid out at the full size.
  const bool full = setting.pixels == std::lround(source.full_size);
  const float scale = source.mesh_scale * (full ? 1.0f : pixels / source.full_size);
  const SDL_Color solid = source.color;
  std::size_t quad = 0;
  for (const std::u32string& line : setting.lines) {
    const float width = LineWidth(line, setting.pixels);
    layout.widest = std::max(layout.widest, width);
    const float squeeze = room.w > 0 && width > room.w ? room.w / width : 1.0f;
    float pen = LineStart(source.align.horizontal, room.x, room.x + room.w, width * squeeze);
    SDL_FRect line_ink{0, 0, 0, 0};
    for (const char32_t cp : line) {
      const Glyph& glyph = GlyphFor(cp, setting.pixels);
      if (!IsLayoutBlank(cp)) {
        float quad_top = line_top;
        float quad_height = pixels;
        const UiVertex* q = nullptr;  // bottom left, top left, top right, bottom right
        if (source.mesh != nullptr) {
          if ((quad + 1) * 4 > source.mesh->size()) break;
          q = &(*source.mesh)[4 * quad++];
          quad_height = (q[1].position.y - q[0].position.y) * scale;
          if (!setting.own_lines) quad_top = centre_y - q[1].position.y * scale;
        }
        const float top = quad_top + kBaseline * quad_height - glyph.ascent;
        if (glyph.texture != nullptr && quad_height > 0) {
          Placed placed{&glyph, pen, top, squeeze, {solid, solid}, {solid, solid}};
          if (q != nullptr) {
            QuadColours(q, (top - quad_top) / quad_height,
                        (top + glyph.height - quad_top) / quad_height, placed);
          }
          layout.glyphs.push_back(placed);
          line_ink = Union(line_ink, InkOf(glyph, pen, top, squeeze));
        }
      }
      pen += glyph.advance * squeeze;
    }
    layout.ink = Union(layout.ink, line_ink);
    layout.line_inks.push_back(line_ink);
    line_top += pitch;
  }
  return layout;
}

// Tries sizes from largest down to smallest: the first at which every line of the wrapped
// text fits the room across and the lines fit it up and down. Widths are first estimated
// from the glyphs at the full size (glyphs are only rendered for a size that may fit).
bool TextPainter::Wrap(const std::vector<std::u32string>& paragraphs, const Source& source,
                       const SDL_FRect& room, int largest, int smallest, Layout& out) {
  const int full = std::max(3, static_cast<int>(std::lround(source.full_size)));
  for (int pixels = largest; pixels >= smallest; --pixels) {
    const float ratio = static_cast<float>(pixels) / static_cast<float>(full);
    const auto advance = [&](char32_t cp) { return GlyphFor(cp, full).advance * ratio; };
    Setting setting{{}, pixels, true};
    for (const std::u32string& paragraph : paragraphs) {
      for (std::u32string& line : WrapLine(paragraph, room.w * kWidthMargin, advance)) {
        setting.lines.push_back(std::move(line));
      }
    }
    const float block = kLinePitch * static_cast<float>(pixels * setting.lines.size());
    if (block > room.h) continue;
    bool across = true;
    for (const std::u32string& line : setting.lines) {
      float width = 0;
      for (const char32_t cp : line) width += advance(cp);
      across = across && width <= room.w * kWidthMargin;
    }
    if (!across) continue;
    Layout layout = LayOut(setting, source, room);
    if (FitFactor(layout, room) < 1) continue;
    out = std::move(layout);
    return true;
  }
  return false;
}

TextPainter::Layout TextPainter::Fit(std::string_view utf8, const Source& source,
                                     const SDL_FRect& room, bool may_wrap, int largest) {
  const int pixels = std::min(static_cast<int>(std::lround(source.full_size)), largest);
  Setting setting{DecodeTextLines(utf8), pixels, source.mesh == nullptr};
  Layout layout = LayOut(setting, source, room);
  const float fit = FitFactor(layout, room, source.narrowest);
  if (fit >= 1) return layout;
  const float floor_size = source.full_size * kSmallestShare;
  const int smaller = std::max(
      3,
      static_cast<int>(std::floor(std::max(static_cast<float>(pixels) * fit, floor_size) * 0.98f)));
  // A box tall enough for two lines at the floor size: a text that would have to shrink
  // much reads better wrapped at a larger size; below the floor, wrapped at any size.
  const bool tall = room.h >= 2 * kLinePitch * floor_size;
  const bool below_floor = static_cast<float>(pixels) * fit < floor_size;
  if (may_wrap && tall && static_cast<float>(pixels) * fit < source.full_size * kMildShare) {
    const int smallest = below_floor ? 3 : smaller + 1;
    if (Wrap(setting.lines, source, room, pixels, smallest, layout)) return layout;
  }
  setting.pixels = smaller;
  return LayOut(setting, source, room);
}

void TextPainter::Draw(const Layout& layout, std::string_view text, const SDL_FRect& box) {
  for (const Placed& p : layout.glyphs) {
    DrawQuad(*p.glyph, p.left, p.top, p.squeeze, p.left_colors, p.right_colors);
  }
  Record(text, box, layout);
}

TextPainter::Layout TextPainter::FitLabel(Label& label, const ViewMapping& mapping, int largest,
                                          SDL_FRect& box) {
  const std::vector<UiVertex>& mesh = label.Mesh();
  const float full_size =
      static_cast<float>(label.FontSize()) * label.Object().WorldScale().y * mapping.scale;
  if (mesh.empty() || std::lround(full_size) < 3) return {};
  const Rect world = label.Object().WorldRect();
  const Vec2 centre = mapping.ToWindow(world.center);
  const Vec2 size{world.size.x * mapping.scale, world.size.y * mapping.scale};
  box = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  const SDL_FRect room = RoomIn(box);
  const Source source{&mesh,         {},        label.Alignment(),
                      mapping.scale, full_size, label.NarrowestShare()};
  Layout layout = Fit(label.DrawnText(), source, room, true, largest);
  CentreInRoom(layout, room);
  return layout;
}

SDL_FRect TextPainter::DrawLabel(Label& label, const ViewMapping& mapping) {
  int largest = std::numeric_limits<int>::max();
  SDL_FRect box{0, 0, 0, 0};
  for (Label* member : label.SizeGroup()) {
    const Layout fitted = FitLabel(*member, mapping, largest, box);
    if (fitted.pixels > 0) largest = std::min(largest, fitted.pixels);
  }
  const Layout layout = FitLabel(label, mapping, largest, box);
  if (layout.pixels == 0) return {0, 0, 0, 0};
  Draw(layout, label.DrawnText(), box);
  return layout.ink;
}

void TextPainter::DrawLine(std::string_view utf8, Vec2 centre, float pixels, float max_width,
                           SDL_Color color) {
  // No height to fit: the line keeps its place on the centre.
  const SDL_FRect room{centre.x - max_width / 2, centre.y, max_width, 0};
  const Source source{nullptr, color, {}, 1, std::max(3.0f, pixels)};
  const Layout layout = Fit(utf8, source, room, false, std::numeric_limits<int>::max());
  Draw(layout, utf8, {centre.x - max_width / 2, centre.y - pixels, max_width, 2 * pixels});
}

void TextPainter::DrawText(std::string_view utf8, const SDL_FRect& box, float pixels,
                           SDL_Color color) {
  const Source source{nullptr, color, {}, 1, std::max(3.0f, pixels)};
  Layout layout = Fit(utf8, source, box, true, std::numeric_limits<int>::max());
  CentreInRoom(layout, box);
  Draw(layout, utf8, box);
}

void TextPainter::Record(std::string_view text, const SDL_FRect& box, const Layout& layout) {
  if (log_ != nullptr) {
    log_->texts.push_back(
        {std::string(text), box, layout.ink, layout.line_inks, layout.pixels, log_->Next()});
  }
}

}  // namespace pa
