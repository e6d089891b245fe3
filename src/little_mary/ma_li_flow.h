#pragma once

// The states of the Little Mary play flow (Cs_PlayMaLi_UI::Shared().Play_Pa).
namespace pa::mali_flow {

inline constexpr const char* kInit = "PA_Init";
inline constexpr const char* kPlay = "PA_Play";
inline constexpr const char* kRunLight = "PA_RunLight";
inline constexpr const char* kSendMode = "PA_SendMode";
inline constexpr const char* kSendMode01 = "PA_SendMode01";
inline constexpr const char* kCompare = "PA_Compare";
inline constexpr const char* kCompare1 = "PA_Compare_1";
inline constexpr const char* kCompare2 = "PA_Compare_2";
inline constexpr const char* kCompareOk = "PA_Compare_OK";
inline constexpr const char* kCompareOk1 = "PA_Compare_OK1";
inline constexpr const char* kAddWinScore = "Add_WinScore";
inline constexpr const char* kAutoPlayDelay = "AutoPlayDelay";
inline constexpr const char* kGoOnceMore = "GoOnceMore";
inline constexpr const char* kAdsCnt02 = "PA_Ads_cnt02";
inline constexpr const char* kWaitAD = "PA_WaitAD";
inline constexpr const char* kAdsCnt = "PA_Ads_cnt";
inline constexpr const char* kAdsCnt01 = "PA_Ads_cnt01";
inline constexpr const char* kGoLobby = "PA_GoLobby";
inline constexpr const char* kWaitShowAds = "PA_WaitShowAds";
inline constexpr const char* kGoLobby01 = "Pa_GoLobby01";
inline constexpr const char* kGoLobby02 = "Pa_GoLobby02";
inline constexpr const char* kExitGame = "ExitGame";

}  // namespace pa::mali_flow

// The states of the light ring's flow (Cs_MaLiOpen::OpenFlow_PB).
namespace pa::mali_ring_flow {

inline constexpr const char* kInit = "PB_Init";
inline constexpr const char* kAttract = "PB_S1";
inline constexpr const char* kStartUp = "PB_RunLight_1";
inline constexpr const char* kLaps = "PB_RunLight_1_1";
inline constexpr const char* kApproach = "PB_RunLight_2";
inline constexpr const char* kSlowFinish = "PB_RunLight_3";
inline constexpr const char* kTrainApproach = "PB_Train_2";
inline constexpr const char* kTrainFinish = "PB_Train_3";
inline constexpr const char* kRunLightOk = "PB_RunLight_OK";
inline constexpr const char* kEnd = "PB_End";

}  // namespace pa::mali_ring_flow

// The states of a send light (Cs_SendLight::Run_Pa).
namespace pa::mali_send_light_flow {

inline constexpr const char* kGoing = "Go";
inline constexpr const char* kArrived = "Go_Ok";

}  // namespace pa::mali_send_light_flow

// The modes the Little Mary screen opens its dialog and its round-over panel with.
namespace pa::mali_mode {

inline constexpr const char* kGoLobby = "GoLobby";
inline constexpr const char* kShowAD = "ShowAD";
inline constexpr const char* kAdsPoint = "AdsPoint";
inline constexpr const char* kNothing = "Nothing";
inline constexpr const char* kRoundOver = "GoLobby_DuVi01";

}  // namespace pa::mali_mode
