#pragma once
// A file stream whose block reads undo the XOR scrambling of stream-stored
// bundles. Positions and length are those of the stored file.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace GameFramework {

class BundleStream {
 public:
  explicit BundleStream(const std::string& path);
  bool IsOpen() const { return file_.is_open(); }
  // Reads up to count bytes into array[offset..]; returns the count read.
  int Read(std::vector<std::uint8_t>& array, int offset, int count);
  std::int64_t Length();
  std::int64_t Position();
  void Seek(std::int64_t position);
  // The XOR byte of stream-stored bundles (a deployment setting).
  static std::uint8_t XorByte();

 private:
  std::ifstream file_;
};

}  // namespace GameFramework
