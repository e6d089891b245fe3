/*
 * Tests audio playback as bookkeeping driven by a manual clock, with no sound device. Sources take
 * clips registered in the scene's resources, and their starts are noted in the scene's mixer,
 * which also holds the global pause. Playback time moves only when the clock is advanced and a
 * frame is run, so each test controls exactly how much of a clip has passed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio_source.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace pa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& clips = scene_.GetResources().clips;
    clips.Register("Audio/Put08", 0.5f);
    // Registered without a length, so a source cannot tell when this clip ends.
    clips.Register("Audio/MUSIC_03");
    source_ = scene_.CreateObject("screen")->AddComponent<AudioSource>();
  }
  AudioClip Load(const char* path) { return scene_.GetResources().clips.Load(path); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame runs, so that the frame sees 0.1 seconds gone by.
      clock_.Advance(0.1);
      scene_.RunFrame();
    }
  }

  // Declared ahead of the services that point to it and of the scene; members are destroyed in
  // reverse order, so the clock outlives both.
  ManualClock clock_;
  ScopedServices services_{{&clock_, nullptr, nullptr, nullptr}};
  Scene scene_;
  AudioSource* source_ = nullptr;
};

TEST_F(Audio, EveryStartIsRecordedUntilTheRecordIsTaken) {
  source_->SetClip(Load("Audio/Put08"));
  source_->Play();
  source_->Play();
  source_->SetClip({});
  source_->Play();  // no clip: nothing starts
  EXPECT_THAT(scene_.Audio().StartedClips(), ElementsAre("Audio/Put08", "Audio/Put08"));
  EXPECT_THAT(scene_.Audio().TakeStartedClips(), ElementsAre("Audio/Put08", "Audio/Put08"));
  EXPECT_THAT(scene_.Audio().StartedClips(), IsEmpty());
  // Still two: the start without a clip was not counted, and taking the mixer's record does not
  // reset the source's own count.
  EXPECT_EQ(source_->PlayCount(), 2u);
}

TEST_F(Audio, TheRecordKeepsTheLatestStartsAndCountsTheRest) {
  AudioMixer& mixer = scene_.Audio();
  for (int i = 0; i < 300; ++i) mixer.NoteStarted("Audio/" + std::to_string(i));
  ASSERT_EQ(mixer.StartedClips().size(), AudioMixer::kDefaultRecordLimit);
  // Of 300 starts the latest 256 stay, numbers 44 to 299, and the 44 before them are counted as
  // dropped.
  EXPECT_EQ(mixer.StartedClips().front(), "Audio/44");
  EXPECT_EQ(mixer.StartedClips().back(), "Audio/299");
  EXPECT_EQ(mixer.DroppedClips(), 44u);
  mixer.TakeStartedClips();
  EXPECT_EQ(mixer.DroppedClips(), 0u);

  mixer.SetRecordLimit(0);  // the window: nothing kept, however long it plays
  for (int i = 0; i < 1000; ++i) mixer.NoteStarted("Audio/Put08");
  EXPECT_THAT(mixer.StartedClips(), IsEmpty());
}

TEST_F(Audio, AClipOfKnownLengthEndsByItselfUnlessItLoops) {
  source_->SetClip(Load("Audio/Put08"));
  source_->Play();
  // Four frames make 0.4 seconds, short of the clip's 0.5; two more make 0.6. Neither check sits
  // on the end itself, where rounding could decide.
  Frames(4);
  EXPECT_TRUE(source_->IsPlaying());
  Frames(2);
  EXPECT_FALSE(source_->IsPlaying());

  source_->SetLoop(true);
  source_->Play();
  // At 1.2 seconds the clip has passed its end twice.
  Frames(12);
  EXPECT_TRUE(source_->IsPlaying());
  source_->Stop();
  EXPECT_FALSE(source_->IsPlaying());

  source_->SetClip(Load("Audio/MUSIC_03"));  // length unknown: plays until stopped
  source_->SetLoop(false);
  source_->Play();
  Frames(50);
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(Audio, TheGlobalPauseHoldsPlayingClipsWhereTheyAre) {
  source_->SetClip(Load("Audio/Put08"));
  source_->Play();
  Frames(2);
  scene_.Audio().SetPaused(true);
  Frames(10);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_NEAR(source_->PlayedSeconds(), 0.2, 1e-6);
  scene_.Audio().SetPaused(false);
  // The ten paused frames added nothing, so playing resumes at 0.2 seconds and five frames bring
  // it past 0.5.
  Frames(5);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(Audio, ChangingTheClipStopsTheSource) {
  source_->SetClip(Load("Audio/MUSIC_03"));
  source_->Play();
  source_->SetClip(Load("Audio/Put08"));
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(Audio, AMissingClipLogsAnErrorAndPlaysNothing) {
  Log::StartCapture();
  source_->SetClip(Load("Audio/Missing"));
  source_->Play();
  const auto lines = Log::CapturedTexts();
  Log::StopCapture();
  // Exactly one line is expected for load, set and play together, so the fault must not be
  // reported again at each step.
  EXPECT_THAT(lines, ElementsAre("audio: no clip \"Audio/Missing\""));
  EXPECT_TRUE(source_->Clip().IsNone());
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_THAT(scene_.Audio().StartedClips(), IsEmpty());
}

}  // namespace
}  // namespace pa
