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

// Rounded half away from zero, as std::lround rounds, without its library call: a picture
// rounds every channel of every pixel. Exact, as a float plus a half is exact in double.
inline std::uint8_t ToChannel8(float value) {
  if (!(value > 0.0f)) return 0;  // NaN too
  if (value >= 1.0f) return 255;
  return static_cast<std::uint8_t>(static_cast<double>(value * 255.0f) + 0.5);
}

inline Color32 ToColor32(const Color& c) {
  return {ToChannel8(c.r), ToChannel8(c.g), ToChannel8(c.b), ToChannel8(c.a)};
}

}  // namespace pa
