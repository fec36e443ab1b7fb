/*
 * Converts a Hash128 to and from 32 hex digits and computes one from bytes. hi holds the first 16
 * digits and lo the last 16. The zero value means invalid: Parse returns it for malformed text,
 * and Compute makes sure not to.
 */
#include "engine/assets/Hash128.h"

namespace engine {

std::string Hash128::ToString() const {
  static const char* digits = "0123456789abcdef";
  std::string s(32, '0');
  for (int i = 0; i < 16; ++i) {
    // i counts digits from the lowest, so hi = 0x1f puts 'f' at index 15 and '1' at 14.
    s[15 - i] = digits[(hi >> (4 * i)) & 0xF];
    s[31 - i] = digits[(lo >> (4 * i)) & 0xF];
  }
  return s;
}

Hash128 Hash128::Parse(const std::string& hex) {
  if (hex.size() != 32) return {};
  Hash128 h;
  for (std::size_t i = 0; i < 32; ++i) {
    char c = hex[i];
    int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (v < 0) return {};
    std::uint64_t& part = i < 16 ? h.hi : h.lo;
    part = (part << 4) | std::uint64_t(v);
  }
  return h;
}

Hash128 Hash128::Compute(std::span<const std::uint8_t> bytes) {
  // Two FNV-1a lanes with different offsets, then a final mix of each.
  std::uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
  for (std::uint8_t c : bytes) {
    a = (a ^ c) * 0x100000001b3ull;
    b = (b ^ c ^ 0x5a) * 0x100000001b3ull;
  }
  auto mix = [](std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
  };
  // The length is mixed into both lanes as well as the content.
  Hash128 h{mix(a ^ bytes.size()), mix(b + bytes.size())};
  if (!h.isValid()) h.lo = 1;
  return h;
}

}  // namespace engine
