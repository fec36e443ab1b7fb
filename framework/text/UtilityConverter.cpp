/*
 * Converts between pixels and lengths and between bytes and integers or text, computes checksums,
 * and joins and normalises paths. The length conversions share one process-wide DPI value and
 * throw until it is positive. Both GetCrc32 overloads end in the same table-driven routine. The
 * path functions build on each other: the remote form starts from the combined form, which
 * finishes with the slash replacement.
 */
#include <fstream>
#include <iterator>

#include "framework/base/GameFrameworkException.h"
#include "framework/files/FileManager.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/text/Utility.h"

namespace GameFramework {
namespace {
// Zero or less counts as not set, which is why NeedDpi runs before each division or multiplication
// by it.
float g_screenDpi = 0;
constexpr float kInchesPerCentimeter = 0.3937008f;
constexpr float kCentimetersPerInch = 2.54f;
void NeedDpi() {
  if (g_screenDpi <= 0) throw GameFrameworkException("You must set screen DPI first.");
}
}  // namespace

float Utility::Converter::ScreenDpi() { return g_screenDpi; }
void Utility::Converter::SetScreenDpi(float dpi) { g_screenDpi = dpi; }
float Utility::Converter::GetCentimetersFromPixels(float pixels) {
  NeedDpi();
  // At 96 DPI, 192 pixels give 2.54 * 192 / 96 = 5.08 cm.
  return kCentimetersPerInch * pixels / g_screenDpi;
}
float Utility::Converter::GetPixelsFromCentimeters(float centimeters) {
  NeedDpi();
  return kInchesPerCentimeter * centimeters * g_screenDpi;
}
float Utility::Converter::GetInchesFromPixels(float pixels) {
  NeedDpi();
  return pixels / g_screenDpi;
}
float Utility::Converter::GetPixelsFromInches(float inches) {
  NeedDpi();
  return inches * g_screenDpi;
}

std::vector<uint8_t> Utility::Converter::GetBytesFromInt(int32_t value) {
  // Shifting the unsigned copy fills with zeros, and the bytes come out lowest first whatever the
  // host's byte order: 0x01020304 gives 04 03 02 01.
  auto u = static_cast<uint32_t>(value);
  return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

int32_t Utility::Converter::GetIntFromBytes(const std::vector<uint8_t>& b, int startIndex) {
  // The sign is tested before the cast, since -1 as size_t plus 4 wraps round to 3 and would pass.
  // With 6 bytes the last index accepted is 2.
  if (startIndex < 0 || static_cast<size_t>(startIndex) + 4 > b.size())
    throw GameFrameworkException("Bytes is invalid.");
  size_t i = static_cast<size_t>(startIndex);
  // Each byte is widened to uint32_t first; as a plain int, a shift by 24 could run into the sign
  // bit.
  return static_cast<int32_t>(uint32_t(b[i]) | uint32_t(b[i + 1]) << 8 | uint32_t(b[i + 2]) << 16 |
                              uint32_t(b[i + 3]) << 24);
}

std::string Utility::Converter::GetStringFromBytes(const std::vector<uint8_t>& bytes) {
  // The bytes are copied as they are, zero bytes included, with no check of the encoding.
  return std::string(bytes.begin(), bytes.end());
}
std::vector<uint8_t> Utility::Converter::GetBytesFromString(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}
std::string Utility::Converter::GetString(const std::vector<uint8_t>& bytes, int index, int count) {
  // The end may equal the size, so reading up to the last byte passes, as does a count of 0 at the
  // very end.
  if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > bytes.size())
    throw GameFrameworkException("Value is invalid.");
  return std::string(bytes.begin() + index, bytes.begin() + index + count);
}

uint32_t Utility::Verifier::Crc32(const void* data, size_t size, uint32_t crc) {
  // Built on the first call; the language makes this initialisation thread-safe, and later calls
  // only read the table.
  static const auto table = [] {
    std::vector<uint32_t> t(256);
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      // Eight steps, one per bit: the low bit is shifted out, and if it was 1 the reversed
      // polynomial is folded in.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Inverted on entry and again on exit, so the two cancel when one result is passed into the next
  // call. With size 0 the crc passed in comes back unchanged.
  crc = ~crc;
  auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::vector<uint8_t> Utility::Verifier::GetCrc32(const std::vector<uint8_t>& bytes) {
  uint32_t c = Crc32(bytes.data(), bytes.size());
  return {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
}

std::vector<uint8_t> Utility::Verifier::GetCrc32(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {0, 0, 0, 0};
  // The extra parentheses stop this from being read as a function declaration. The whole file is
  // in memory while it is summed.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return GetCrc32(bytes);
}

std::string Utility::Verifier::GetMD5(const std::vector<uint8_t>& bytes) { return MD5Utils::MD5ByteFile(bytes); }

std::string Utility::Path::GetRegularPath(const std::string& path) {
  std::string s = path;
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

std::optional<std::string> Utility::Path::GetCombinePath(const std::vector<std::string>& parts) {
  if (parts.empty()) return std::nullopt;
  std::string out;
  for (const auto& p : parts) {
    if (p.empty()) continue;
    // A part that begins with a slash discards what was joined before it: "a", "/b", "c" gives
    // "/b/c". Otherwise a slash is added only where one is missing, so "a/", "b" gives "a/b".
    if (p[0] == '/' || p[0] == '\\') {
      out = p;
    } else if (out.empty() || out.back() == '/' || out.back() == '\\') {
      out += p;
    } else {
      out += '/';
      out += p;
    }
  }
  return GetRegularPath(out);
}

std::optional<std::string> Utility::Path::GetRemotePath(const std::vector<std::string>& parts) {
  auto p = GetCombinePath(parts);
  if (!p) return std::nullopt;
  // A path containing "://" already has a scheme and is kept; any other gets the file scheme in
  // front.
  return p->find("://") == std::string::npos ? "file:///" + *p : *p;
}

std::string Utility::Path::GetResourceNameWithSuffix(const std::string& name) {
  if (name.empty()) throw GameFrameworkException("Resource name is invalid.");
  return name + ".dat";
}

std::string Utility::Path::GetResourceNameWithCrc32AndSuffix(const std::string& name, int32_t crc) {
  if (name.empty()) throw GameFrameworkException("Resource name is invalid.");
  // The unsigned cast prints the bit pattern in eight digits: "ui" with crc -1 gives
  // "ui.ffffffff.dat", with 255 "ui.000000ff.dat".
  return Text::Format("{0}.{1:x8}.dat", name, static_cast<uint32_t>(crc));
}

bool Utility::Path::RemoveEmptyDirectory(const std::string& folder) {
  if (folder.empty()) throw GameFrameworkException("Directory name is invalid.");
  return Tools::FileManager::Instance().RemoveEmptyDirectory(folder);
}

}  // namespace GameFramework
