#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pa {

// A colour of UI elements: red, green, blue and alpha from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color& x, const Color& y) = default;
};

// A colour as mesh vertices carry it: four 8-bit channels.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend bool operator==(const Color32& x, const Color32& y) = default;
};

inline std::uint8_t ToChannel8(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

inline Color32 ToColor32(const Color& c) {
  return {ToChannel8(c.r), ToChannel8(c.g), ToChannel8(c.b), ToChannel8(c.a)};
}

}  // namespace pa
