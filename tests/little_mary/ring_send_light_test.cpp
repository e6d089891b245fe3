/*
 * Checks the light that travels from one lamp of the ring to another: its path, pace, sounds,
 * blinking on arrival and how it appears in the ring dump. Each light is instantiated inactive
 * from its template, and SetGo places it on the start lamp, activates it and sets it going. Later
 * frames move it lamp by lamp until Run_Pa reads kArrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "little_mary/cs_send_light.h"
#include "little_mary/light_ring_dump.h"
#include "little_mary/ring_fixture.h"
#include "platform/audio_source.h"

namespace pa {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class SendLight : public LightRingScene {
 protected:
  SendLight() {
    ring_->OpenFlow_PB = MaLiRingFlow::kInit;
    Frame();
  }
  Cs_SendLight* Make() {
    GameObject* root = scene_.Instantiate(Cs_SendLight::kTemplatePath);
    // A template that cannot be instantiated yields null, which the first test asserts against.
    return root != nullptr ? root->GetComponent<Cs_SendLight>() : nullptr;
  }
  Vec2 LampAt(int lamp) const { return ring_->Roll_Light[lamp]->Object().WorldPosition(); }
  Vec2 LightAt(const Cs_SendLight& light) const { return light.Go_Light->Object().WorldPosition(); }
  // The lamps the light steps onto until it arrives, checking it sits on each one.
  std::vector<int> Path(Cs_SendLight& light) {
    std::vector<int> path;
    // The 200-frame limit ends the loop if a light never arrives; the path then comes out wrong
    // and the caller's comparison fails.
    for (int frame = 0; frame < 200 && light.Run_Pa == MaLiSendLightFlow::kGoing; ++frame) {
      const int before = light.S_inx;
      Frame();
      // Frames between steps leave S_inx unchanged and add nothing, so the path holds each lamp
      // once per visit.
      if (light.S_inx == before) continue;
      path.push_back(light.S_inx);
      EXPECT_EQ(LightAt(light), LampAt(light.S_inx));
    }
    return path;
  }
};

TEST_F(SendLight, RunsForwardRoundTheRingToItsTargetLamp) {
  // An end of 24 or more means past lamp 23: from 22 to 25 the light goes 23, 0, 1. From 0 to 24
  // it runs a whole lap back to 0.
  const struct {
    int s, e;
    std::vector<int> path;
  } cases[] = {
      {20, 23, {21, 22, 23}},
      {22, 25, {23, 0, 1}},
      {0, 24 + 0, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0}},
      {23, 24, {0}},
      {7, 8, {8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("SetGo(" + std::to_string(c.s) + ", " + std::to_string(c.e) + ")");
    Cs_SendLight* light = Make();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->Object().ActiveSelf());
    light->SetGo(c.s, c.e);
    EXPECT_TRUE(light->Object().ActiveSelf());
    EXPECT_EQ(light->Object().Parent(), &ring_->Object());
    EXPECT_EQ(LightAt(*light), LampAt(c.s));
    EXPECT_EQ(light->Run_Pa, MaLiSendLightFlow::kGoing);
    EXPECT_EQ(Path(*light), c.path);
    EXPECT_EQ(light->Run_Pa, MaLiSendLightFlow::kArrived);
  }
}

TEST_F(SendLight, StepsEveryFiftiethOfASecondAtMostOncePerFrame) {
  for (const double fps : {30.0, 144.0}) {
    fps_ = fps;
    Cs_SendLight* light = Make();
    light->SetGo(3, 3 + 12);
    const double sent = clock_.Elapsed();
    EXPECT_EQ(Path(*light).size(), 12u);
    const double frame = 1.0 / fps;
    // A step waits for the first frame at or after 0.02 s, on average about half a frame late. At
    // 144 fps that gives 12 * 0.0235, about 0.28 s; at 30 fps about 0.44 s. The tolerance allows
    // one frame per step.
    EXPECT_NEAR(clock_.Elapsed() - sent, 12 * std::max(frame, 0.02 + frame / 2), 12 * frame);
  }
}

TEST_F(SendLight, PlaysItsSoundsAndBlinksOnTheTargetUntilDestroyed) {
  scene_.Audio().TakeStartedClips();
  Cs_SendLight* light = Make();
  light->SetGo(5, 7);
  Path(*light);
  // The trip has two steps but one travel clip, so the sound belongs to the trip and not to each
  // lamp.
  EXPECT_THAT(scene_.Audio().TakeStartedClips(),
              ElementsAre(light->RunLight.path, light->RunLight_Ok.path));
  std::vector<float> alphas;
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    if (alphas.empty() || alphas.back() != light->Go_Light->Alpha()) {
      alphas.push_back(light->Go_Light->Alpha());
    }
    EXPECT_EQ(light->S_inx, 7);
  }
  // Thirty frames hold seven changes, which with the first value makes eight entries.
  EXPECT_THAT(alphas, ElementsAre(1, 0, 1, 0, 1, 0, 1, 0));  // a change every 4th frame
  EXPECT_EQ(light->Run_Pa, MaLiSendLightFlow::kArrived);
}

// Targets beyond the documented range still name a lamp, so the light always arrives.
TEST_F(SendLight, ATargetPastTwoLapsStillNamesALamp) {
  Cs_SendLight* light = Make();
  light->SetGo(0, 50);
  // 50 % 24 is 2, and the light goes there directly without running the extra laps.
  EXPECT_EQ(light->E_inx, 2);
  EXPECT_THAT(Path(*light), ElementsAre(1, 2));
}

TEST_F(SendLight, DumpShowsTheLitLampsAndWhereEachSendLightIs) {
  RestOn(0);
  ring_->Start_RunLight(0);
  SetResult(0);
  MaLiData01::Get().round.R_Rate_a = 2;
  MaLiData01::Get().round.R_Rate_b = 0;
  ASSERT_TRUE(RunUntilFlow(MaLiRingFlow::kRunLightOk, 12));
  Make()->SetGo(0, 2);
  // The first light needs two steps of 0.02 s and has arrived by now. The second then gets two
  // frames at 60 fps, about 0.033 s, enough for one step, so it is caught on lamp 1.
  RunFor(0.1);
  Make()->SetGo(0, 7);
  RunFor(0.03);
  const auto dump = DumpLightRing(*ring_);
  EXPECT_EQ(dump["OpenFlow_PB"], "PB_RunLight_OK");
  EXPECT_EQ(dump["lit_lamps"], nlohmann::ordered_json::array({0}));
  EXPECT_EQ(dump["lit_rate_lamps"], nlohmann::ordered_json::array({2, 3}));
  EXPECT_EQ(dump["send_lights"], nlohmann::ordered_json::parse(R"([
      {"S_inx": 2, "E_inx": 2, "Run_Pa": "Go_Ok"},
      {"S_inx": 1, "E_inx": 7, "Run_Pa": "Go"}])"));
}

}  // namespace
}  // namespace pa
