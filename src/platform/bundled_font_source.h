#pragma once

#include <filesystem>

#include "platform/font_source.h"

namespace pa {

// Fonts shipped in a folder of their own, for a platform without installed fonts. The
// chain is what the folder's "fonts.txt" lists, a line "FILE [FACE]" per face ('#' starts a
// comment; FILE a plain name in the folder); without that list, every .ttf, .otf and .ttc
// file of the folder in name order, face 0. Nothing beyond the chain is known.
class BundledFontSource final : public FontSource {
 public:
  static constexpr const char* kListName = "fonts.txt";

  explicit BundledFontSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // A line of the list that cannot be used is logged (file and line) and left out.
  std::vector<FontFile> Chain() override;
  std::optional<FontFile> Covering(char32_t) override { return std::nullopt; }

 private:
  std::vector<FontFile> Listed(const std::filesystem::path& list) const;
  std::vector<FontFile> AllInNameOrder() const;

  std::filesystem::path folder_;
};

}  // namespace pa
