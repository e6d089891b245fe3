#pragma once

// The states of the compare game's play flow (Cs_ComPareUI::Shared().Play_PA).
namespace pa::compare_flow {

inline constexpr const char* kNothing = "Nothing";  // before the first compare game
inline constexpr const char* kIni5Card = "Ini_5Card";
inline constexpr const char* kSltCompare = "PA_SltCompare";
inline constexpr const char* kCkCompare = "PA_CkCompare";
inline constexpr const char* kShowAdd = "PA_ShowAdd";
inline constexpr const char* kDoAdd = "PA_DoAdd";
inline constexpr const char* kDelay = "PA_Delay";
inline constexpr const char* kShowOver = "PA_ShowOver";

}  // namespace pa::compare_flow
