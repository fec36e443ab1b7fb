#pragma once
// The process heap as the overlay reports it: bytes handed out and bytes
// taken from the system.

#include <cstdint>

namespace GameFramework {

std::int64_t HeapAllocatedBytes();
std::int64_t HeapReservedBytes();

}  // namespace GameFramework
