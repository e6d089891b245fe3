#pragma once

// The states of the poker play flow (Play5PK::Shared().Play_PA).
namespace pa::pk5_flow {

inline constexpr const char* kNothing = "Nothing";  // before a poker screen starts
inline constexpr const char* kInit = "Init";
inline constexpr const char* kBet = "PA_Bet";
inline constexpr const char* kSendCard = "PA_SendCard";
inline constexpr const char* kSltHold = "PA_SltHold";
inline constexpr const char* kChange01 = "PA_CHANGE01";
inline constexpr const char* kChange02 = "PA_CHANGE02";
inline constexpr const char* kCheckWin = "PA_CheckWin";
inline constexpr const char* kWaitShowWin = "PA_WaitShowWin";
inline constexpr const char* kShowWin = "PA_ShowWin";
inline constexpr const char* kCompareOk = "PA_Compare_OK";
inline constexpr const char* kWaitNext = "PA_WaitNext";
inline constexpr const char* kWaitNext01 = "PA_WaitNext01";
inline constexpr const char* kWaitNext02 = "PA_WaitNext02";
inline constexpr const char* kIniAgain = "PA_IniAgain";
inline constexpr const char* kGoLobby = "PA_GoLobby";

}  // namespace pa::pk5_flow
