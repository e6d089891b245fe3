/*
 * Checks how the lamp ring looks and sounds around a run: the idle chase and its fading tails, the
 * multiplier lamps, coming to rest, the once-more picture, the effect sounds and the music. Tests
 * put the ring into a flow state, step a manual clock frame by frame, then read which lamps are
 * enabled, their alpha and the clips started. A round is started with Start_RunLight and given its
 * result afterwards; the flow reads kRunLightOk once the lamps have stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "little_mary/ring_fixture.h"
#include "platform/audio_source.h"
#include "platform/log.h"

namespace pa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ring = Cs_MaLiOpen;

class RingLamps : public LightRingScene {
 protected:
  // Writing kInit only requests the chase. The next frame moves the flow on, so seconds must be
  // above zero for the chase to begin.
  void Attract(double seconds) {
    ring_->OpenFlow_PB = MaLiRingFlow::kInit;
    RunFor(seconds);
  }
  // One lamp lit in each multiplier group.
  void ExpectOneRateLampPerGroup() {
    // Lamps 0 to 2 form one group and 3 to 5 the other. The list is in ascending order, so {0, 5}
    // passes and {1, 2} fails. The ASSERT leaves this helper early, which keeps lit[1] from being
    // read when fewer than two are lit.
    const std::vector<int> lit = LitRateLamps();
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_LT(lit[0], 3);
    EXPECT_GE(lit[1], 3);
  }
};

TEST_F(RingLamps, AttractChaseRunsTwoLampsTwelveApartWithShortTailsAndNoSound) {
  Log::StartCapture();
  ring_->OpenFlow_PB = MaLiRingFlow::kInit;
  Frame();
  EXPECT_THAT(Log::CapturedTexts(), ElementsAre("PB_Init-->PB_S1"));
  Log::StopCapture();
  EXPECT_THAT(LitLamps(), ElementsAre(0));
  EXPECT_THAT(LitRateLamps(), ElementsAre(0, 5));
  // Taking the clips empties the list, so the check at the end covers only the 180 frames of the
  // chase.
  scene_.Audio().TakeStartedClips();
  for (int frame = 0; frame < 180; ++frame) {
    Frame();
    EXPECT_EQ(ring_->Start_b, (ring_->Start_a + 12) % Ring::kLampCount);
    for (int lamp : LitLamps()) {
      // Adding kLampCount before the modulo keeps the distance positive across the wrap: with the
      // head on 1 and lamp 23 lit, (1 - 23 + 24) % 24 gives 2 lamps behind.
      const int behind_a = (ring_->Start_a - lamp + Ring::kLampCount) % Ring::kLampCount;
      const int behind_b = (ring_->Start_b - lamp + Ring::kLampCount) % Ring::kLampCount;
      EXPECT_TRUE(behind_a < 4 || behind_b < 4) << lamp;
    }
  }
  EXPECT_THAT(LitRateLamps(), ElementsAre(0, 5));
  EXPECT_THAT(scene_.Audio().TakeStartedClips(), IsEmpty());
}

class RingFade : public RingLamps, public ::testing::WithParamInterface<double> {
 protected:
  // fps_ belongs to the base fixture and is read on each Frame(), so setting it here changes every
  // later clock step.
  RingFade() { fps_ = GetParam(); }
};

// The afterglow follows the frame delta, so a chase lamp glows 0.2 s at any frame rate.
TEST_P(RingFade, ChaseLampGlowsForAFifthOfASecondDimmingOnItsWay) {
  Attract(0.01);
  // The chase sets out from lamp 0, so lamp 2 lies ahead of it and the loop below can catch the
  // frame it lights.
  Image* lamp = ring_->Roll_Light[2];
  while (!lamp->Enabled()) Frame();
  const double lit_at = clock_.Elapsed();
  std::set<float> alphas;
  while (lamp->Enabled()) {
    alphas.insert(lamp->Alpha());
    Frame();
  }
  const double frame = 1.0 / fps_;
  EXPECT_NEAR(clock_.Elapsed() - lit_at, 0.2, 1.5 * frame);
  // The set drops repeats and sorts upwards, so this reads in reverse of what is seen: 1.0, then
  // 0.8, then 0.6, then off.
  EXPECT_THAT(alphas, ElementsAre(0.6f, 0.8f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RingFade, ::testing::Values(30.0, 60.0, 144.0),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

TEST_F(RingLamps, StartFromTheChaseLetsTheSecondChaseLampFadeOut) {
  Attract(1);
  const int second = ring_->Start_b;
  ring_->Start_RunLight(0);
  // A chase lamp glows for 0.2 s, so 0.25 s is enough for the old second head to go dark even
  // though the chase no longer drives it.
  RunFor(0.25);
  EXPECT_FALSE(ring_->Roll_Light[second]->Enabled());
  EXPECT_EQ(ring_->Light24_sw[second], 0);
}

TEST_F(RingLamps, MultiplierLampsCycleWhileRunningAndShowTheRoundsMultipliersAtTheStop) {
  Attract(0.1);
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE("R_Rate_a " + std::to_string(a) + ", R_Rate_b " + std::to_string(b));
      // Each of the nine multiplier pairs starts from a different lamp, 0 to 8, while the result
      // stays on 20.
      RestOn(a * 3 + b);
      ring_->Start_RunLight(0);
      SetResult(20);
      MaLiData01::Get().round.R_Rate_a = a;
      MaLiData01::Get().round.R_Rate_b = b;
      std::set<std::vector<int>> seen;
      // The 600 s limit is on the clock's total, shared by all nine rounds; it ends the loop if a
      // run never stops.
      while (ring_->OpenFlow_PB != MaLiRingFlow::kRunLightOk && clock_.Elapsed() < 600) {
        Frame();
        ExpectOneRateLampPerGroup();
        seen.insert(LitRateLamps());
      }
      EXPECT_THAT(LitRateLamps(), ElementsAre(a, 3 + b));
      EXPECT_GE(seen.size(), 3u);  // every lamp of each group took its turn
      RunFor(0.5);
      // Coming to rest must leave the multiplier lamps alone, so they are checked again after it.
      ring_->Open_GoEnd();
      RunFor(0.5);
      EXPECT_THAT(LitRateLamps(), ElementsAre(a, 3 + b));
    }
  }
}

TEST_F(RingLamps, GoEndStopsTheMusicAndRestsOnTheHeadOnce) {
  Attract(1.3);
  ASSERT_TRUE(ring_->Sound_Music->IsPlaying());
  const int head = ring_->Start_a;
  const std::vector<int> rate_lamps = LitRateLamps();
  Log::StartCapture();
  EXPECT_TRUE(ring_->Open_GoEnd());
  // Going to kEnd changes the flow without logging a transition.
  EXPECT_THAT(Log::CapturedTexts(), IsEmpty());
  Log::StopCapture();
  EXPECT_EQ(ring_->OpenFlow_PB, MaLiRingFlow::kEnd);
  EXPECT_FALSE(ring_->Sound_Music->IsPlaying());
  EXPECT_THAT(LitLamps(), ElementsAre(head));
  EXPECT_EQ(ring_->Roll_Light[head]->Alpha(), 1);
  for (float level : ring_->Light24_sw) EXPECT_EQ(level, 0);
  EXPECT_EQ(LitRateLamps(), rate_lamps);

  // Music started after the ring is at rest must survive a second Open_GoEnd, which returns false
  // and changes nothing.
  ring_->Play_GameMusic();
  EXPECT_FALSE(ring_->Open_GoEnd());
  EXPECT_TRUE(ring_->Sound_Music->IsPlaying());
  RunFor(1);
  EXPECT_THAT(LitLamps(), ElementsAre(head));
}

TEST_F(RingLamps, GoEndDuringTheBlinkShowsTheResultLampFully) {
  RestOn(0);
  ring_->Start_RunLight(0);
  SetResult(4);
  ASSERT_TRUE(RunUntilFlow(MaLiRingFlow::kRunLightOk, 12));
  while (ring_->Roll_Light[4]->Alpha() != 0) Frame();
  // The ring is cut off in the dark half of the blink, with lamp 4 at alpha 0, so Open_GoEnd has
  // to restore full alpha itself.
  EXPECT_TRUE(ring_->Open_GoEnd());
  EXPECT_THAT(LitLamps(), ElementsAre(4));
  EXPECT_EQ(ring_->Roll_Light[4]->Alpha(), 1);
}

TEST_F(RingLamps, OnceMoreRunStartsOnThePreviousResultWithTheOnceMorePicture) {
  RestOn(0);
  ring_->Start_RunLight(0);
  SetResult(6);
  ASSERT_TRUE(RunUntilFlow(MaLiRingFlow::kRunLightOk, 12));
  RunFor(0.35);
  ring_->Start_RunLight(1);
  // The second run begins without resting first, so the previous result lamp starts at full level.
  EXPECT_EQ(ring_->Light24_sw[6], 1);
  SetResult(15);
  while (ring_->Start_a == 6) Frame();
  EXPECT_EQ(ring_->Roll_Light[7]->GetSprite(), ring_->Light_Tx[1]);
  ASSERT_TRUE(RunUntilFlow(MaLiRingFlow::kRunLightOk, 12));
  EXPECT_THAT(LitLamps(), ElementsAre(15));
  Image* lamp = ring_->Roll_Light[15];
  while (lamp->Alpha() != 0) Frame();
  while (lamp->Alpha() != 1) Frame();
  // Waiting for dark and then for full alpha covers a blink, which must not bring back the picture
  // of a paid run.
  EXPECT_EQ(lamp->GetSprite(), ring_->Light_Tx[1]);
}

TEST_F(RingLamps, EffectModesPlayTheTickOrTheStopSoundAndOthersNothing) {
  const struct {
    int mode;
    std::vector<std::string> clips;
  } cases[] = {
      {1, {"MaLi/Audio/RunLight"}}, {2, {"Audio/Put08"}}, {0, {}}, {3, {}}, {-1, {}},
  };
  for (const auto& c : cases) {
    // Clears what the previous case or the ring itself started, so each comparison sees one call
    // only.
    scene_.Audio().TakeStartedClips();
    ring_->PlaySound_Eft(c.mode);
    EXPECT_EQ(scene_.Audio().TakeStartedClips(), c.clips) << c.mode;
  }
}

TEST_F(RingLamps, MusicStartsLoopingWithARandomTuneAndWinTunesPlayOnce) {
  // The scripted services must be in place before the first frame, because that frame picks the
  // opening tune. It draws 6 for MUSIC_06, and Play_GameMusic then draws 3 for MUSIC_03.
  ScriptedRandom tunes{6, 3};
  ScopedServices scripted{{&clock_, &tunes, &store_}};
  Frame();
  EXPECT_EQ(ring_->Sound_Music->Clip().path, "Audio/MUSIC_06");
  EXPECT_TRUE(ring_->Sound_Music->Loop());
  EXPECT_TRUE(ring_->Sound_Music->IsPlaying());
  ring_->Play_GameMusic();
  EXPECT_EQ(ring_->Sound_Music->Clip().path, "Audio/MUSIC_03");
  EXPECT_FALSE(ring_->Sound_Music->Loop());
  EXPECT_TRUE(ring_->Sound_Music->IsPlaying());
  EXPECT_TRUE(ring_->Sound_Eft->LinearRolloff());
  EXPECT_TRUE(ring_->Sound_Music->LinearRolloff());
}

}  // namespace
}  // namespace pa
