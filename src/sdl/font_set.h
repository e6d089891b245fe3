#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/font_source.h"
#include "platform/glyph_source.h"

namespace pa {

// The fonts texts are drawn with: the source's chain tried in order for each character,
// opened at the pixel sizes asked for. A character that no font of the chain has brings in
// a font of the source that does, so every text draws without missing glyphs wherever the
// source has a glyph for it.
class FontSet final : public GlyphSource {
 public:
  explicit FontSet(std::unique_ptr<FontSource> source);
  ~FontSet() override;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The face (an index of the chain) that draws cp, or -1 when no installed font has it.
  int FaceFor(char32_t cp);
  // The face set to a pixel size (clamped to 4..512); null when it cannot be opened. Each
  // face is opened once and resized (a face of a Chinese font costs megabytes), so the
  // pointer is good until the next Open of the same face at another size.
  TTF_Font* Open(int face, int pixels);
  // Whether the face that FaceFor picks really provides the glyph.
  bool HasGlyph(char32_t cp);

  // The glyph from the face that FaceFor picks, for pictures.
  bool Measure(char32_t cp, int pixels, GlyphMetrics& metrics) override;
  GlyphMask Draw(char32_t cp, int pixels) override;

 private:
  // The face as it is open, at whatever size it was last set to (for size-free questions).
  TTF_Font* Loaded(int face);

  std::unique_ptr<FontSource> source_;
  std::vector<FontFile> chain_;
  struct OpenFace {
    TTF_Font* font = nullptr;
    int pixels = 0;
  };
  std::map<int, OpenFace> open_;
  std::unordered_map<char32_t, int> face_of_;
};

}  // namespace pa
