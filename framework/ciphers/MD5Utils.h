#pragma once
// MD5 digests as 32 lowercase hexadecimal digits.

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

class MD5Utils {
 public:
  // Digest of the text's UTF-8 bytes.
  static std::string MD5(const std::string& text);
  // Digest of a file's contents; size gets its length. The file is opened for
  // reading only, so read-only files work too. A missing file throws.
  static std::string MD5File(const std::string& path, int64_t& size);
  static std::string MD5ByteFile(const std::vector<uint8_t>& data);
  static std::string MD5Bytes(const void* data, size_t size);
};

}  // namespace GameFramework
