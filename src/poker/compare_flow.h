#pragma once

#include <cstdint>

#include "shell/flow_steps.h"

namespace pa {

// The states of the compare game's play flow (Cs_ComPareUI::Shared().Play_PA).
enum class CompareFlow : std::uint8_t {
  kNothing,  // before the first compare game
  kIni5Card,
  kSltCompare,
  kCkCompare,
  kShowAdd,
  kDoAdd,
  kDelay,
  kShowOver,
};

template <>
struct FlowNames<CompareFlow> {
  static constexpr FlowName<CompareFlow> kRows[] = {
      {CompareFlow::kNothing, "Nothing"},          {CompareFlow::kIni5Card, "Ini_5Card"},
      {CompareFlow::kSltCompare, "PA_SltCompare"}, {CompareFlow::kCkCompare, "PA_CkCompare"},
      {CompareFlow::kShowAdd, "PA_ShowAdd"},       {CompareFlow::kDoAdd, "PA_DoAdd"},
      {CompareFlow::kDelay, "PA_Delay"},           {CompareFlow::kShowOver, "PA_ShowOver"},
  };
};
static_assert(FlowNamesInOrder<CompareFlow>());

}  // namespace pa
