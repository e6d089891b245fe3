/*
 * Checks that a run of the lamp ring stops where the round's result says, for single lamps and for
 * five-lamp trains, at three frame rates. A test rests the ring on a start lamp, calls
 * Start_RunLight, supplies the result, and lets RunToStop step frames and record steps, sounds and
 * logged transitions. The exact counts rest on one piece of arithmetic: start-up takes 15 steps
 * and laps take 24, so the lamp where the landing begins depends only on the start lamp.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "little_mary/ring_fixture.h"
#include "platform/audio_source.h"
#include "platform/log.h"

namespace pa {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Ring = Cs_MaLiOpen;

constexpr double kRunBound = 12;  // seconds from the start of a run to the stopped lamps
constexpr int kStartUpSteps = 15;
constexpr std::string_view kTick = "MaLi/Audio/RunLight";

// What one run did, frame by frame, from Start_RunLight to the stopped lamps.
struct RunTrace {
  bool stopped = false;
  int landing_head = -1;  // the head when the landing was worked out
  int landing_steps = 0;  // steps from then on
  int steps = 0;
  int ticks = 0;
  std::string last_clip;
  std::size_t most_lamps_in_train = 0;
  std::vector<std::string> logged;
};

// The states after kLaps in which the head still moves, two for a single lamp and two for a train.
bool IsLandingState(MaLiRingFlow state) {
  return state == MaLiRingFlow::kApproach || state == MaLiRingFlow::kSlowFinish ||
         state == MaLiRingFlow::kTrainApproach || state == MaLiRingFlow::kTrainFinish;
}

class RingRun : public LightRingScene, public ::testing::WithParamInterface<double> {
 protected:
  RingRun() { fps_ = GetParam(); }

  // Call it after Start_RunLight. It returns at kRunLightOk or after kRunBound seconds, so callers
  // check stopped before trusting the other figures.
  RunTrace RunToStop() {
    RunTrace trace;
    Log::StartCapture();
    // A caller may already be capturing, as the paid-round test is; clearing keeps its start line
    // out of this trace.
    Log::ClearCaptured();
    scene_.Audio().TakeStartedClips();
    const double end = clock_.Elapsed() + kRunBound;
    while (ring_->OpenFlow_PB != MaLiRingFlow::kRunLightOk && clock_.Elapsed() < end) {
      // State and head are taken before the frame, so a step is credited to the state that made
      // it.
      const MaLiRingFlow before = ring_->OpenFlow_PB;
      const int head = ring_->Start_a;
      Frame();
      // This adds at most one step per frame. A frame that jumped two lamps would leave the total
      // short, so the exact step counts also show that the head never skips a lamp.
      const bool stepped = ring_->Start_a != head;
      trace.steps += stepped;
      // The head is read after the frame that leaves kLaps. A step made in that frame counts in
      // steps but not in landing_steps, because before is still kLaps.
      if (before == MaLiRingFlow::kLaps && ring_->OpenFlow_PB != before) {
        trace.landing_head = ring_->Start_a;
      }
      if (IsLandingState(before)) trace.landing_steps += stepped;
      if (before == MaLiRingFlow::kTrainApproach || before == MaLiRingFlow::kTrainFinish) {
        trace.most_lamps_in_train = std::max(trace.most_lamps_in_train, LitLamps().size());
      }
    }
    trace.stopped = ring_->OpenFlow_PB == MaLiRingFlow::kRunLightOk;
    for (const std::string& clip : scene_.Audio().TakeStartedClips()) {
      if (clip == kTick) ++trace.ticks;
      // Other clips, such as music, are passed over so that last_clip is the last tick or stop
      // sound.
      if (clip == kTick || clip == Ring::kStopClip) trace.last_clip = clip;
    }
    trace.logged = Log::CapturedTexts();
    Log::StopCapture();
    return trace;
  }

  // Alpha changes of the train over the given time; fails when the five lamps differ.
  int CountTrainBlinks(const std::vector<int>& train, double seconds) {
    int blinks = 0;
    float alpha = ring_->Roll_Light[train[0]]->Alpha();
    const double end = clock_.Elapsed() + seconds;
    while (clock_.Elapsed() < end) {
      Frame();
      for (int lamp : train)
        EXPECT_EQ(ring_->Roll_Light[lamp]->Alpha(), ring_->Roll_Light[train[0]]->Alpha());
      // Each change of alpha counts, so going dark and lighting again makes two.
      blinks += ring_->Roll_Light[train[0]]->Alpha() != alpha;
      alpha = ring_->Roll_Light[train[0]]->Alpha();
    }
    return blinks;
  }
};

TEST_P(RingRun, LandsOnEveryResultLampFromEveryStartWithOneLampLeftLit) {
  for (int start = 0; start < Ring::kLampCount; ++start) {
    // All 576 pairs of start and result are run, which covers every wrap past lamp 23.
    for (int result = 0; result < Ring::kLampCount; ++result) {
      SCOPED_TRACE("start " + std::to_string(start) + ", result " + std::to_string(result));
      RestOn(start);
      ring_->Start_RunLight(0);
      SetResult(result);
      MaLiData01::Get().round.R_Rate_a = result % 3;
      MaLiData01::Get().round.R_Rate_b = start % 3;
      const RunTrace trace = RunToStop();
      ASSERT_TRUE(trace.stopped);
      EXPECT_EQ(ring_->Start_a, result);
      EXPECT_THAT(LitLamps(), ElementsAre(result));
      EXPECT_EQ(ring_->Roll_Light[result]->GetSprite(), ring_->Light_Tx[0]);
      // The multipliers are taken from result and start, so they vary between rounds and a lamp
      // left over from the round before would show.
      EXPECT_THAT(LitRateLamps(), ElementsAre(result % 3, 3 + start % 3));
      // Start-up is 15 steps and each lap 24, so the landing starts 15 lamps on; from
      // there two to three laps more reach the result.
      EXPECT_EQ(trace.landing_head, (start + kStartUpSteps) % Ring::kLampCount);
      // For start 3 and result 11 the landing head is 18, giving 72 + 11 - 18 = 65 steps; 18 + 65
      // = 83, and 83 % 24 is 11.
      EXPECT_EQ(trace.landing_steps, 72 + result - trace.landing_head);
      // Every step ticks except the last, which plays the stop sound.
      EXPECT_EQ(trace.ticks, trace.steps - 1);
      EXPECT_EQ(trace.last_clip, Ring::kStopClip);
    }
  }
}

TEST_P(RingRun, ResultOnTheLandingHeadTakesExactlyThreeLaps) {
  const int start = 9;
  // (9 + 15) % 24 is 0, so the result is the very lamp the landing starts from. It must take 72
  // steps, not 48 or 96.
  const int result = (start + kStartUpSteps) % Ring::kLampCount;
  RestOn(start);
  ring_->Start_RunLight(0);
  SetResult(result);
  const RunTrace trace = RunToStop();
  ASSERT_TRUE(trace.stopped);
  EXPECT_EQ(trace.landing_head, result);
  EXPECT_EQ(trace.landing_steps, 72);
}

TEST_P(RingRun, KeepsLappingUntilTheResultIsReadyThenLandsFromALapEnd) {
  // From the second pass on, the previous pass has already set R_Start_Ok. The ring still has to
  // lap through the wait, so that old flag must not count for the new run.
  for (const double wait : {0.0, 0.7, 1.9, 3.1}) {
    SCOPED_TRACE(wait);
    RestOn(3);
    ring_->Start_RunLight(0);
    ASSERT_TRUE(RunUntilFlow(MaLiRingFlow::kLaps, kRunBound));
    RunFor(wait);
    EXPECT_EQ(ring_->OpenFlow_PB, MaLiRingFlow::kLaps);
    SetResult(11);
    const RunTrace trace = RunToStop();
    ASSERT_TRUE(trace.stopped);
    // Whole laps bring the head back to the same lamp, so the landing starts from 18 however long
    // the wait was.
    EXPECT_EQ(trace.landing_head, (3 + kStartUpSteps) % Ring::kLampCount);
    EXPECT_EQ(ring_->Start_a, 11);
  }
}

TEST_P(RingRun, PaidRoundLogsEachChangeButTheStop) {
  RestOn(0);
  Log::StartCapture();
  ring_->Start_RunLight(0);
  // Read now, because RunToStop clears the captured log.
  const auto start_line = Log::CapturedTexts();
  SetResult(5);
  const RunTrace trace = RunToStop();
  EXPECT_THAT(start_line, ElementsAre("PB_End-->PB_RunLight_1"));
  // The step into PB_RunLight_OK is missing on purpose: a single-lamp run does not log it, whereas
  // a train run does.
  EXPECT_THAT(trace.logged,
              ElementsAre("PB_RunLight_1-->PB_RunLight_1_1", "PB_RunLight_1_1-->PB_RunLight_2",
                          "PB_RunLight_2-->PB_RunLight_3"));
}

TEST_P(RingRun, TrainCoversExactlyItsFiveLampsAndTheyBlinkTogether) {
  // Head 2 makes the train wrap: its lamps are 2, 1, 0, 23 and 22.
  for (const int head : {2, 8, 14, 20, 5, 17}) {
    for (int start = 0; start < Ring::kLampCount; ++start) {
      SCOPED_TRACE("head " + std::to_string(head) + ", start " + std::to_string(start));
      RestOn(start);
      ring_->Start_RunLight(0);
      SetTrain(head);
      const RunTrace trace = RunToStop();
      ASSERT_TRUE(trace.stopped);
      EXPECT_EQ(ring_->Start_a, head);
      EXPECT_TRUE(ring_->IsTrainLightMode);
      EXPECT_EQ(ring_->Sound_Music->Clip().path, Ring::kTrainClip);
      std::vector<int> train(MaLiData01::Get().round.R_LightNum5.begin(),
                             MaLiData01::Get().round.R_LightNum5.end());
      // R_LightNum5 runs backwards from the head, while LitLamps lists lamps in ascending order.
      // For head 2 the sorted train is 0, 1, 2, 22, 23.
      std::sort(train.begin(), train.end());
      EXPECT_THAT(LitLamps(), ElementsAreArray(train));
      EXPECT_LE(trace.most_lamps_in_train, 5u);
      EXPECT_EQ(trace.landing_steps, 72 + head - trace.landing_head);
      EXPECT_EQ(trace.logged.back(), "PB_Train_3-->PB_RunLight_OK");
      EXPECT_GE(CountTrainBlinks(train, 0.5), 3);
      // The blink changes alpha and leaves the lamps enabled, so all five count as lit even in a
      // dark phase.
      EXPECT_THAT(LitLamps(), ElementsAreArray(train));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RingRun, ::testing::Values(30.0, 60.0, 144.0),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

}  // namespace
}  // namespace pa
