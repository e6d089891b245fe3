#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sdl/offscreen_target.h"
#include "sdl/sdl_runtime.h"

namespace pa::test {

// Script lines that open Little Mary and wait until it takes stakes.
inline constexpr const char* kOpenLittleMary =
    "open Prefabs/PlayMaLi_UI\nuntil flows.Cs_PlayMaLi_UI PA_Play 2\n";

// SDL without a display or a sound card: the dummy video and audio drivers, so these tests
// run anywhere; the software renderer draws into memory.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The pixels where two pictures of the same size differ in colour.
inline int DifferingPixels(const OffscreenTarget& a, const OffscreenTarget& b) {
  int differ = 0;
  for (int y = 0; y < a.Surface()->h; ++y) {
    for (int x = 0; x < a.Surface()->w; ++x) {
      const SDL_Color p = a.PixelAt(x, y);
      const SDL_Color q = b.PixelAt(x, y);
      differ += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
    }
  }
  return differ;
}

class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    std::string error;
    ASSERT_TRUE(runtime_.Start({}, error)) << error;
  }

  SdlRuntime runtime_;
};

}  // namespace pa::test
