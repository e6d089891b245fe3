#pragma once

// 128-bit integers for exact sums of pays over all deals and draws (a 32-bit pay times a
// weight of up to 2e13 exceeds 64 bits). The compiler's extension, named once.
namespace pa::odds {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

}  // namespace pa::odds
