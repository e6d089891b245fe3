/*
 * Lets googletest print flow states by their quoted names instead of raw values. It finds these
 * PrintTo overloads by argument-dependent lookup, so they belong in the state types' namespace.
 */
#pragma once

#include <ostream>
#include <string_view>

#include "little_mary/ma_li_flow.h"

namespace pa {

// A failed comparison of flow states names them.
inline void PrintStateName(std::string_view name, std::ostream* out) { *out << '"' << name << '"'; }
inline void PrintTo(MaLiFlow state, std::ostream* out) { PrintStateName(StateName(state), out); }
inline void PrintTo(MaLiRingFlow state, std::ostream* out) {
  PrintStateName(StateName(state), out);
}
inline void PrintTo(MaLiSendLightFlow state, std::ostream* out) {
  PrintStateName(StateName(state), out);
}

}  // namespace pa
