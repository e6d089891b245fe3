#pragma once

namespace pa::test {

// A driver script, seed 1: 792 staked on every symbol from 1000, and a win of 198 on show in
// "PA_Compare" (208 stored).
inline constexpr const char* kMaryWinOnShow = R"(until screen MyGameLobby 40
press BTN_PlayDuVi01
until flows.Cs_PlayMaLi_UI PA_Play 2
press MyBTN_BetAll
press MyBTN_Start
until flows.Cs_PlayMaLi_UI PA_Compare 20
)";

}  // namespace pa::test
