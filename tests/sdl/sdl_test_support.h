#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sdl/sdl_runtime.h"

namespace pa::test {

// SDL without a display or a sound card: the dummy video and audio drivers, so these tests
// run anywhere; the software renderer draws into memory.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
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
