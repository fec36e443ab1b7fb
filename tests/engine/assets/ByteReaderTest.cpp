#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ByteReader.h"

namespace engine {
namespace {

std::uint32_t CrcOf(const std::string& s) {
  return Crc32({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
}

// The bundle files on disk carry these values: the checksum must stay the standard reflected CRC-32.
TEST(Crc32, GivesTheStandardValuesForEveryLengthAndAlignment) {
  const struct {
    std::string text;
    std::uint32_t crc;
  } cases[] = {
      {"", 0x00000000u},
      {"a", 0xE8B7BE43u},
      {"abc", 0x352441C2u},
      {"123456789", 0xCBF43926u},
      {"message digest", 0x20159D7Fu},
      {"abcdefghijklmnopqrstuvwxyz", 0x4C2750BDu},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
  };
  for (const auto& c : cases) EXPECT_EQ(CrcOf(c.text), c.crc) << '"' << c.text << '"';

  // A misaligned start and every tail length give the value of a plain bitwise CRC.
  std::vector<std::uint8_t> bytes(300);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
  auto bitwise = [](const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
      c ^= p[i];
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
  };
  for (std::size_t start : {0u, 1u, 3u, 7u})
    for (std::size_t n = 0; n + start <= bytes.size(); n += 13)
      EXPECT_EQ(Crc32({bytes.data() + start, n}), bitwise(bytes.data() + start, n)) << start << "+" << n;
}

}  // namespace
}  // namespace engine
