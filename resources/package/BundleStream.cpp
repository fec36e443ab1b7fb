#include "resources/package/BundleStream.h"

#include <algorithm>

#include "framework/settings/FrameworkSettings.h"

namespace GameFramework {

BundleStream::BundleStream(const std::string& path) : file_(path, std::ios::binary) {}

std::uint8_t BundleStream::XorByte() { return FrameworkSettings::Instance().bundleXorByte; }

int BundleStream::Read(std::vector<std::uint8_t>& array, int offset, int count) {
  if (offset < 0 || count <= 0 || static_cast<std::size_t>(offset) >= array.size() || !file_) return 0;
  count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), array.size() - offset));
  file_.read(reinterpret_cast<char*>(array.data() + offset), count);
  int got = static_cast<int>(file_.gcount());
  if (file_.eof()) file_.clear();
  const std::uint8_t x = XorByte();
  for (int i = 0; i < got; ++i) array[offset + i] ^= x;
  return got;
}

std::int64_t BundleStream::Length() {
  auto at = file_.tellg();
  file_.seekg(0, std::ios::end);
  auto end = file_.tellg();
  file_.seekg(at);
  return static_cast<std::int64_t>(end);
}

std::int64_t BundleStream::Position() { return static_cast<std::int64_t>(file_.tellg()); }
void BundleStream::Seek(std::int64_t position) { file_.seekg(position); }

}  // namespace GameFramework
