#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/font_source.h"

namespace pa {

// The machine's installed fonts, as fontconfig finds them.
class FontconfigFontSource final : public FontSource {
 public:
  // The best installed face for each part of the chain; a part with none is logged.
  std::vector<FontFile> Chain() override;
  // An installed face, sans-serif bold preferred, that has a glyph for the character.
  std::optional<FontFile> Covering(char32_t cp) override;
};

}  // namespace pa
