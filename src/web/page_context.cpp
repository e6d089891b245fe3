/*
 * Asks the hosting page for facts through small JavaScript functions that write text into a fixed
 * stack buffer, which is then copied into a string. Seed parsing and the canvas measurement need
 * no script of their own.
 */
#include "web/page_context.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <charconv>

namespace pa::web {
namespace {

// Counts the terminating zero, so stringToUTF8 cuts longer text instead of overrunning the buffer.
constexpr int kTextSize = 64;

// clang-format off
EM_JS(void, BrowserLanguageInto, (char* text, int size), {
  stringToUTF8(navigator.language || "en", text, size);
});

EM_JS(void, AddressParameterInto, (const char* name, char* text, int size), {
  stringToUTF8(new URLSearchParams(location.search).get(UTF8ToString(name)) || "", text, size);
});
// clang-format on

}  // namespace

std::string BrowserLanguage() {
  std::array<char, kTextSize> text{};
  BrowserLanguageInto(text.data(), kTextSize);
  return text.data();
}

std::string AddressParameter(const std::string& name) {
  std::array<char, kTextSize> text{};
  AddressParameterInto(name.c_str(), text.data(), kTextSize);
  return text.data();
}

std::optional<std::uint64_t> SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // from_chars stops at the first non-digit: "12a" leaves end before the a and gives no seed.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return seed;
}

CanvasLayout LayoutOf(const char* canvas) {
  CanvasLayout layout;
  if (emscripten_get_element_css_size(canvas, &layout.css_width, &layout.css_height) !=
      EMSCRIPTEN_RESULT_SUCCESS) {
    return {};
  }
  layout.pixel_ratio = emscripten_get_device_pixel_ratio();
  return layout;
}

}  // namespace pa::web
