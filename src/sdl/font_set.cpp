/*
 * Chooses a font for each character and measures or draws its glyph. FaceFor searches the chain,
 * extends it from the source when needed and caches the answer; Measure and Draw pass that face to
 * Open, which resizes the one shared handle. Chain indices serve as keys in open_ and face_of_, so
 * fonts may be appended to the chain but not removed or reordered.
 */
#include "sdl/font_set.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/log.h"

namespace pa {
namespace {

constexpr int kProbePixels = 16;

std::string CodeName(char32_t cp) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

}  // namespace

// chain_ is filled through source_, so source_ must stay declared before it in the class.
FontSet::FontSet(std::unique_ptr<FontSource> source)
    : source_(std::move(source)), chain_(source_->Chain()) {}

FontSet::~FontSet() {
  // The fonts have to be closed while SDL_ttf is still initialised, so the set must go before
  // TTF_Quit.
  for (auto& [face, open] : open_) {
    if (open.font != nullptr) TTF_CloseFont(open.font);
  }
}

TTF_Font* FontSet::Loaded(int face) {
  // FaceFor's -1 ends here as null, which lets callers pass its result on unchecked.
  if (face < 0 || face >= static_cast<int>(chain_.size())) return nullptr;
  if (const auto it = open_.find(face); it != open_.end()) return it->second.font;
  const FontFile& file = chain_[static_cast<std::size_t>(face)];
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), kProbePixels, file.index);
  if (font == nullptr) Log::Error("fonts: cannot open " + file.path + ": " + TTF_GetError());
  // A failed open is stored as null too, so it is logged once and not tried again.
  open_[face] = {font, kProbePixels};
  return font;
}

TTF_Font* FontSet::Open(int face, int pixels) {
  TTF_Font* font = Loaded(face);
  if (font == nullptr) return nullptr;
  pixels = std::clamp(pixels, 4, 512);
  OpenFace& open = open_[face];
  // The size is recorded only when the change succeeds, so a failed resize is tried again next
  // time. A request for 600 is compared and set as 512.
  if (open.pixels != pixels && TTF_SetFontSize(font, pixels) == 0) open.pixels = pixels;
  return font;
}

int FontSet::FaceFor(char32_t cp) {
  if (const auto it = face_of_.find(cp); it != face_of_.end()) return it->second;
  int found = -1;
  for (int face = 0; face < static_cast<int>(chain_.size()) && found < 0; ++face) {
    TTF_Font* font = Loaded(face);
    if (font != nullptr && TTF_GlyphIsProvided32(font, cp)) found = face;
  }
  if (found < 0) {
    if (auto extra = source_->Covering(cp)) {
      const auto known = std::find(chain_.begin(), chain_.end(), *extra);
      // For a font not yet in the chain, find returns the end, whose distance is the index
      // push_back will give it: 3 in a chain of three. It is computed first because push_back may
      // invalidate the iterator.
      const auto face = static_cast<int>(known - chain_.begin());
      if (known == chain_.end()) chain_.push_back(*extra);
      TTF_Font* font = Loaded(face);
      // The source's answer is checked against the opened font; without the glyph the result stays
      // -1.
      if (font != nullptr && TTF_GlyphIsProvided32(font, cp)) found = face;
    }
  }
  if (found < 0) Log::Error("fonts: no font has the character " + CodeName(cp));
  // Misses are cached as well, so each missing character is logged once.
  face_of_[cp] = found;
  return found;
}

bool FontSet::HasGlyph(char32_t cp) {
  TTF_Font* font = Loaded(FaceFor(cp));
  return font != nullptr && TTF_GlyphIsProvided32(font, cp) != 0;
}

bool FontSet::Measure(char32_t cp, int pixels, GlyphMetrics& metrics) {
  TTF_Font* font = Open(FaceFor(cp), pixels);
  if (font == nullptr ||
      TTF_GlyphMetrics32(font, cp, &metrics.min_x, &metrics.max_x, &metrics.min_y, &metrics.max_y,
                         &metrics.advance) != 0) {
    return false;
  }
  metrics.ascent = TTF_FontAscent(font);
  return true;
}

GlyphMask FontSet::Draw(char32_t cp, int pixels) {
  GlyphMask mask;
  TTF_Font* font = Open(FaceFor(cp), pixels);
  if (font == nullptr) return mask;
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, cp, {255, 255, 255, 255});
  if (glyph == nullptr) return mask;
  // RGBA32 fixes the byte order as red, green, blue, alpha on every machine, which puts alpha at
  // offset 3 below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyph);
  if (rgba == nullptr) return mask;
  SDL_LockSurface(rgba);
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  mask.width = rgba->w;
  mask.height = rgba->h;
  mask.alpha.reserve(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch because they may be padded beyond width times 4, while the mask is
    // packed without gaps.
    for (int x = 0; x < rgba->w; ++x) mask.alpha.push_back(bytes[y * rgba->pitch + x * 4 + 3]);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return mask;
}

}  // namespace pa
