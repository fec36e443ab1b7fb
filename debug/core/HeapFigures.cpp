/*
 * Reads glibc's allocator totals; directly mapped blocks (hblkhd) lie outside the arena figures,
 * so both sums add them.
 */
#include "debug/core/HeapFigures.h"

#include <malloc.h>

namespace GameFramework {

std::int64_t HeapAllocatedBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
}

std::int64_t HeapReservedBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<std::int64_t>(m.arena + m.hblkhd);
}

}  // namespace GameFramework
