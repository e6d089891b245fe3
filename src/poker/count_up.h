#pragma once

#include <cstdint>

namespace pa {

// How a poker or compare win is counted in, one frame at a time: what one frame moves out of
// left, every chunk whose threshold the amount still left exceeds, tested in turn (100000
// above 1000000, 20000 above 100000, 2000 above 10000, 200 above 1000, 20 above 100, 10 above
// 10, 1 above 0).
std::int64_t CountUpChunk(std::int64_t left);

}  // namespace pa
