/*
 * Defines the steps of three Little Mary flows (the play screen, the light ring and a send light)
 * as enums, and pairs each step with a word. Code compares the enumerators, while a FlowNames
 * specialisation keeps the words in a compile-time table of rows. Each table lists its rows in the
 * order of its enum, and the static_assert after it puts that to FlowNamesInOrder, so a mismatch
 * stops the build. The mode words for the shared dialog stand apart as plain strings.
 */
#pragma once

#include <cstdint>

#include "shell/flow_steps.h"

namespace pa {

// The Little Mary play flow (Cs_PlayMaLi_UI::Shared().Play_Pa). kNone: the screen has not
// started it yet.
enum class MaLiFlow : std::uint8_t {
  kNone,
  kInit,
  kPlay,
  kRunLight,
  kSendMode,
  kSendMode01,
  kCompare,
  kCompare1,
  kCompare2,
  kCompareOk,
  kCompareOk1,
  kAddWinScore,
  kAutoPlayDelay,
  kGoOnceMore,
  kAdsCnt02,
  kWaitAD,
  kAdsCnt,
  kAdsCnt01,
  kGoLobby,
  kWaitShowAds,
  kGoLobby01,
  kGoLobby02,
  kExitGame,
};

template <>
struct FlowNames<MaLiFlow> {
  // The words follow no single pattern: "Add_WinScore" and "ExitGame" have no "PA_", and the last
  // two lobby steps begin with "Pa_". A word therefore can't be worked out from its enumerator,
  // and its row here is the link between them.
  static constexpr FlowName<MaLiFlow> kRows[] = {
      {MaLiFlow::kNone, ""},
      {MaLiFlow::kInit, "PA_Init"},
      {MaLiFlow::kPlay, "PA_Play"},
      {MaLiFlow::kRunLight, "PA_RunLight"},
      {MaLiFlow::kSendMode, "PA_SendMode"},
      {MaLiFlow::kSendMode01, "PA_SendMode01"},
      {MaLiFlow::kCompare, "PA_Compare"},
      {MaLiFlow::kCompare1, "PA_Compare_1"},
      {MaLiFlow::kCompare2, "PA_Compare_2"},
      {MaLiFlow::kCompareOk, "PA_Compare_OK"},
      {MaLiFlow::kCompareOk1, "PA_Compare_OK1"},
      {MaLiFlow::kAddWinScore, "Add_WinScore"},
      {MaLiFlow::kAutoPlayDelay, "AutoPlayDelay"},
      {MaLiFlow::kGoOnceMore, "GoOnceMore"},
      {MaLiFlow::kAdsCnt02, "PA_Ads_cnt02"},
      {MaLiFlow::kWaitAD, "PA_WaitAD"},
      {MaLiFlow::kAdsCnt, "PA_Ads_cnt"},
      {MaLiFlow::kAdsCnt01, "PA_Ads_cnt01"},
      {MaLiFlow::kGoLobby, "PA_GoLobby"},
      {MaLiFlow::kWaitShowAds, "PA_WaitShowAds"},
      {MaLiFlow::kGoLobby01, "Pa_GoLobby01"},
      {MaLiFlow::kGoLobby02, "Pa_GoLobby02"},
      {MaLiFlow::kExitGame, "ExitGame"},
  };
};
// A step added to MaLiFlow needs its row at the same position above, or this check fails the
// build.
static_assert(FlowNamesInOrder<MaLiFlow>());

// The light ring's flow (Cs_MaLiOpen::OpenFlow_PB). kNone: not started yet.
enum class MaLiRingFlow : std::uint8_t {
  kNone,
  kInit,
  kAttract,
  kStartUp,
  kLaps,
  kApproach,
  kSlowFinish,
  kTrainApproach,
  kTrainFinish,
  kRunLightOk,
  kEnd,
};

template <>
struct FlowNames<MaLiRingFlow> {
  static constexpr FlowName<MaLiRingFlow> kRows[] = {
      {MaLiRingFlow::kNone, ""},
      {MaLiRingFlow::kInit, "PB_Init"},
      {MaLiRingFlow::kAttract, "PB_S1"},
      {MaLiRingFlow::kStartUp, "PB_RunLight_1"},
      {MaLiRingFlow::kLaps, "PB_RunLight_1_1"},
      {MaLiRingFlow::kApproach, "PB_RunLight_2"},
      {MaLiRingFlow::kSlowFinish, "PB_RunLight_3"},
      {MaLiRingFlow::kTrainApproach, "PB_Train_2"},
      {MaLiRingFlow::kTrainFinish, "PB_Train_3"},
      {MaLiRingFlow::kRunLightOk, "PB_RunLight_OK"},
      {MaLiRingFlow::kEnd, "PB_End"},
  };
};
static_assert(FlowNamesInOrder<MaLiRingFlow>());

// A send light's flow (Cs_SendLight::Run_Pa). kNone: not sent yet.
enum class MaLiSendLightFlow : std::uint8_t { kNone, kGoing, kArrived };

template <>
struct FlowNames<MaLiSendLightFlow> {
  static constexpr FlowName<MaLiSendLightFlow> kRows[] = {
      {MaLiSendLightFlow::kNone, ""},
      {MaLiSendLightFlow::kGoing, "Go"},
      {MaLiSendLightFlow::kArrived, "Go_Ok"},
  };
};
static_assert(FlowNamesInOrder<MaLiSendLightFlow>());

}  // namespace pa

// The modes the Little Mary screen opens the shared dialog and round-over panel with: the
// shell's button-mode table is keyed by these words.
namespace pa::mali_mode {

// This is the dialog's word "GoLobby"; the flow step MaLiFlow::kGoLobby has the word "PA_GoLobby",
// so one can't stand in for the other.
inline constexpr const char* kGoLobby = "GoLobby";
inline constexpr const char* kShowAD = "ShowAD";
inline constexpr const char* kAdsPoint = "AdsPoint";
inline constexpr const char* kNothing = "Nothing";
inline constexpr const char* kRoundOver = "GoLobby_DuVi01";

}  // namespace pa::mali_mode
