#pragma once
// A 128-bit content hash written as 32 hex digits. It tells bundle versions
// apart; it is not a cryptographic digest.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct Hash128 {
  std::uint64_t hi = 0, lo = 0;

  bool isValid() const { return hi != 0 || lo != 0; }
  std::string ToString() const;
  // 32 hex digits; an invalid (zero) hash for anything else.
  static Hash128 Parse(const std::string& hex);
  static Hash128 Compute(std::span<const std::uint8_t> bytes);
  friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace engine
