// Paints the game's icons (the page's home-screen icons, the desktop's menu icons) with the
// game's own painters: a watermelon lamp of the Little Mary machine on the lobby's night
// blue, as icon-<size>.png files in a folder.
// Usage: paint_icons FOLDER SIZE...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "pictures/fruit_pictures.h"
#include "platform/canvas.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/sdl_runtime.h"

namespace {

constexpr int kLargestSize = 4096;
constexpr int kWatermelon = 5;         // the lamp type of the symbol shown
constexpr float kSymbolShare = 0.72f;  // of the icon's side

void PaintIcon(pa::Canvas& canvas, pa::GlyphSource& glyphs) {
  const pa::Rect frame = canvas.Frame();
  const float side = frame.size.x;
  // Full bleed: the launcher cuts its own shape.
  canvas.Fill(pa::RoundRect(frame.center, frame.size, 0),
              pa::Vertical({0.13f, 0.25f, 0.47f, 1}, {0.05f, 0.08f, 0.2f, 1}, 0, side));
  canvas.Fill(pa::Outline(pa::Circle(frame.center, side * 0.42f), side * 0.03f),
              pa::Solid({0.95f, 0.72f, 0.2f, 1}));
  PaintSymbol(canvas, glyphs, kWatermelon,
              {frame.center, {side * kSymbolShare, side * kSymbolShare}});
}

bool SavePng(const pa::Canvas& canvas, const std::filesystem::path& file, std::string& error) {
  std::vector<std::uint8_t> pixels = canvas.Rgba();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.Width(), canvas.Height(), 32,
                                         canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!saved) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  const bool sizes_fit = std::all_of(sizes.begin(), sizes.end(),
                                     [](int size) { return size >= 1 && size <= kLargestSize; });
  if (argc < 3 || !sizes_fit) {
    std::cerr << "usage: paint_icons FOLDER SIZE... (each from 1 to " << kLargestSize << ")\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::string error;
  pa::SdlRuntime runtime;
  if (!runtime.Start({.video = false, .sound = false}, error)) {
    std::cerr << "paint_icons: " << error << "\n";
    return 1;
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  pa::FontSet fonts(std::make_unique<pa::FontconfigFontSource>());
  for (const int size : sizes) {
    pa::Canvas canvas(size, size);
    PaintIcon(canvas, fonts);
    const auto file = folder / ("icon-" + std::to_string(size) + ".png");
    if (!SavePng(canvas, file, error)) {
      std::cerr << "paint_icons: cannot write " << file.string() << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}
