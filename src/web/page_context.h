#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "web/canvas_backing.h"

namespace pa::web {

// What the page tells the program about where it runs.

// The browser's language tag (navigator.language, e.g. "zh-TW"); "en" when it gives none.
std::string BrowserLanguage();
// The value of name in the page's address (?name=value); empty when it is not there. Values
// are cut at 63 bytes: they are short words or numbers.
std::string AddressParameter(const std::string& name);
// A seed as an address gives it: decimal digits only, within 64 bits.
std::optional<std::uint64_t> SeedOf(const std::string& text);
// How the page lays out the canvas of the CSS selector canvas (e.g. "#canvas") now.
CanvasLayout LayoutOf(const char* canvas);

}  // namespace pa::web
