/*
 * Lists the states of the poker play flow and gives each one a text name through a FlowNames
 * specialization. Enum and table are kept in step by hand, so a state that is added, removed or
 * moved needs the same change in kRows.
 */
#pragma once

#include <cstdint>

#include "shell/flow_steps.h"

namespace pa {

// The states of the poker play flow (Play5PK::Shared().Play_PA).
enum class Pk5Flow : std::uint8_t {
  kNothing,  // before a poker screen starts
  kInit,
  kBet,
  kSendCard,
  kSltHold,
  kChange01,
  kChange02,
  kCheckWin,
  kWaitShowWin,
  kShowWin,
  kCompareOk,
  kWaitNext,
  kWaitNext01,
  kWaitNext02,
  kIniAgain,
  kGoLobby,
};

template <>
struct FlowNames<Pk5Flow> {
  // A row's index equals its state's value: kBet is 2 and stands in row 2.
  static constexpr FlowName<Pk5Flow> kRows[] = {
      {Pk5Flow::kNothing, "Nothing"},
      {Pk5Flow::kInit, "Init"},
      {Pk5Flow::kBet, "PA_Bet"},
      {Pk5Flow::kSendCard, "PA_SendCard"},
      {Pk5Flow::kSltHold, "PA_SltHold"},
      {Pk5Flow::kChange01, "PA_CHANGE01"},
      {Pk5Flow::kChange02, "PA_CHANGE02"},
      {Pk5Flow::kCheckWin, "PA_CheckWin"},
      {Pk5Flow::kWaitShowWin, "PA_WaitShowWin"},
      {Pk5Flow::kShowWin, "PA_ShowWin"},
      {Pk5Flow::kCompareOk, "PA_Compare_OK"},
      {Pk5Flow::kWaitNext, "PA_WaitNext"},
      {Pk5Flow::kWaitNext01, "PA_WaitNext01"},
      {Pk5Flow::kWaitNext02, "PA_WaitNext02"},
      {Pk5Flow::kIniAgain, "PA_IniAgain"},
      {Pk5Flow::kGoLobby, "PA_GoLobby"},
  };
};
// Stops the build when the rows and the enum disagree in order.
static_assert(FlowNamesInOrder<Pk5Flow>());

}  // namespace pa
