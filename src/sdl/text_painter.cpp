#include "sdl/text_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/text_layout.h"
#include "sdl/font_set.h"
#include "sdl/view_mapping.h"

namespace pa {
namespace {

// Where the baseline sits in a character's quad, from its top: room below for descenders.
constexpr float kBaseline = 0.8f;

SDL_Color ToSdl(const Color32& c) { return {c.r, c.g, c.b, c.a}; }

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

void TextPainter::DrawLabel(Label& label, const ViewMapping& mapping) {
  const std::vector<UiVertex>& mesh = label.Mesh();
  const int pixels =
      static_cast<int>(std::lround(static_cast<float>(label.FontSize()) * mapping.scale));
  if (mesh.empty() || pixels < 3) return;
  const Rect box = label.Object().WorldRect();
  const Vec2 centre = mapping.ToWindow(box.center);
  const float half_width = box.size.x * mapping.scale / 2;
  std::size_t quad = 0;
  for (const std::u32string& line : DecodeTextLines(label.Text())) {
    float width = 0;
    for (const char32_t cp : line) width += GlyphFor(cp, pixels).advance;
    const float squeeze = half_width > 0 && width > 2 * half_width ? 2 * half_width / width : 1.0f;
    float pen = LineStart(label.Alignment().horizontal, centre.x - half_width,
                          centre.x + half_width, width * squeeze);
    for (const char32_t cp : line) {
      const Glyph& glyph = GlyphFor(cp, pixels);
      if (!IsLayoutBlank(cp)) {
        if ((quad + 1) * 4 > mesh.size()) return;
        const UiVertex* q = &mesh[quad * 4];  // bottom left, top left, top right, bottom right
        ++quad;
        const float quad_top = centre.y - q[1].position.y * mapping.scale;
        const float quad_height = (q[1].position.y - q[0].position.y) * mapping.scale;
        const float top = quad_top + kBaseline * quad_height - glyph.ascent;
        if (glyph.texture != nullptr && quad_height > 0) {
          const float t0 = std::clamp((top - quad_top) / quad_height, 0.0f, 1.0f);
          const float t1 = std::clamp((top + glyph.height - quad_top) / quad_height, 0.0f, 1.0f);
          const SDL_Color l[2] = {Lerp(ToSdl(q[1].color), ToSdl(q[0].color), t0),
                                  Lerp(ToSdl(q[1].color), ToSdl(q[0].color), t1)};
          const SDL_Color r[2] = {Lerp(ToSdl(q[2].color), ToSdl(q[3].color), t0),
                                  Lerp(ToSdl(q[2].color), ToSdl(q[3].color), t1)};
          DrawQuad(glyph, pen, top, squeeze, l, r);
        }
      }
      pen += glyph.advance * squeeze;
    }
  }
}

void TextPainter::DrawLine(std::string_view utf8, Vec2 centre, float pixels, SDL_Color color) {
  const int size = std::max(3, static_cast<int>(std::lround(pixels)));
  const std::vector<std::u32string> lines = DecodeTextLines(utf8);
  if (lines.empty()) return;
  float width = 0;
  for (const char32_t cp : lines[0]) width += GlyphFor(cp, size).advance;
  float pen = centre.x - width / 2;
  const float line_top = centre.y - static_cast<float>(size) / 2;
  const SDL_Color colors[2] = {color, color};
  for (const char32_t cp : lines[0]) {
    const Glyph& glyph = GlyphFor(cp, size);
    if (glyph.texture != nullptr) {
      DrawQuad(glyph, pen, line_top + kBaseline * static_cast<float>(size) - glyph.ascent, 1.0f,
               colors, colors);
    }
    pen += glyph.advance;
  }
}

}  // namespace pa
