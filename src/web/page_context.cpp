#include "web/page_context.h"

#include <emscripten.h>

#include <array>
#include <charconv>

namespace pa::web {
namespace {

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
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return seed;
}

}  // namespace pa::web
