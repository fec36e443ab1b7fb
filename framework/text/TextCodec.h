#pragma once
// UTF-8 text as the UTF-16 code units the stored formats count in.

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

class TextCodec {
 public:
  static std::u16string ToUtf16(const std::string& utf8);
  static std::string ToUtf8(const std::u16string& utf16);
  // UTF-16 little-endian bytes, two per code unit.
  static std::vector<uint8_t> ToUtf16LeBytes(const std::string& utf8);
  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  static std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
};

}  // namespace GameFramework
