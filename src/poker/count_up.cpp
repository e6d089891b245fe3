/*
 * Takes one frame's share off a win, larger while more is left.
 */
#include "poker/count_up.h"

#include <array>

namespace pa {
namespace {

struct Chunk {
  std::int64_t above;
  std::int64_t moved;
};

constexpr std::array<Chunk, 7> kCountUpChunks = {{
    {1000000, 100000},
    {100000, 20000},
    {10000, 2000},
    {1000, 200},
    {100, 20},
    {10, 10},
    {0, 1},
}};

}  // namespace

std::int64_t CountUpChunk(std::int64_t left) {
  std::int64_t moved = 0;
  // From 150 the rows move 20, 10 and 1, so 31; a positive left never goes negative.
  for (const Chunk& chunk : kCountUpChunks) {
    if (left > chunk.above) {
      left -= chunk.moved;
      moved += chunk.moved;
    }
  }
  return moved;
}

}  // namespace pa
