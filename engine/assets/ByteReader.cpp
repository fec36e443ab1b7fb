/*
 * Reads and writes little-endian numbers and length-prefixed strings, and computes the checksum of
 * a byte span. The reads all pass through Take, which checks the bounds and makes the first
 * failure permanent, so callers can chain reads and test the outcome once. Wider values are built
 * from narrower ones, low part first, in the reader and the writer alike.
 */
#include "engine/assets/ByteReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine {

// pos_ never passes the end, so Remaining() cannot wrap. With 3 bytes left a U32 fails, and a U8
// after it fails too although a byte is there.
bool ByteReader::Take(std::size_t n, const std::uint8_t*& p) {
  if (!ok_ || n > Remaining()) {
    ok_ = false;
    return false;
  }
  p = data_.data() + pos_;
  pos_ += n;
  return true;
}

bool ByteReader::U8(std::uint8_t& out) {
  const std::uint8_t* p;
  if (!Take(1, p)) return false;
  out = p[0];
  return true;
}

bool ByteReader::U16(std::uint16_t& out) {
  const std::uint8_t* p;
  if (!Take(2, p)) return false;
  out = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
  return true;
}

bool ByteReader::U32(std::uint32_t& out) {
  const std::uint8_t* p;
  if (!Take(4, p)) return false;
  // Each byte is widened before the shift, as a promoted int would overflow at << 24. Bytes 78 56
  // 34 12 give 0x12345678.
  out = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
  return true;
}

bool ByteReader::U64(std::uint64_t& out) {
  std::uint32_t lo, hi;
  if (!U32(lo) || !U32(hi)) return false;
  out = std::uint64_t(lo) | (std::uint64_t(hi) << 32);
  return true;
}

bool ByteReader::String(std::string& out) {
  std::uint16_t n;
  const std::uint8_t* p;
  if (!U16(n) || !Take(n, p)) return false;
  out.assign(reinterpret_cast<const char*>(p), n);
  return true;
}

bool ByteReader::Bytes(std::size_t n, std::span<const std::uint8_t>& out) {
  const std::uint8_t* p;
  if (!Take(n, p)) return false;
  // A view into the reader's data, not a copy: it is valid only as long as those bytes are.
  out = {p, n};
  return true;
}

bool ByteReader::Skip(std::size_t n) {
  const std::uint8_t* p;
  return Take(n, p);
}

bool ByteReader::Seek(std::size_t pos) {
  // The very end is a valid position with nothing remaining. Seeking does not revive a reader that
  // has failed.
  if (!ok_ || pos > data_.size()) {
    ok_ = false;
    return false;
  }
  pos_ = pos;
  return true;
}

void ByteWriter::U16(std::uint16_t v) {
  out_.push_back(static_cast<std::uint8_t>(v));
  out_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::U64(std::uint64_t v) {
  U32(static_cast<std::uint32_t>(v));
  U32(static_cast<std::uint32_t>(v >> 32));
}

void ByteWriter::String(const std::string& s) {
  U16(static_cast<std::uint16_t>(s.size()));
  out_.insert(out_.end(), s.begin(), s.end());
}

// Overwrites bytes already written, so at + 4 must not exceed Size().
void ByteWriter::PatchU32(std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void ByteWriter::PatchU64(std::size_t at, std::uint64_t v) {
  PatchU32(at, static_cast<std::uint32_t>(v));
  PatchU32(at + 4, static_cast<std::uint32_t>(v >> 32));
}

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
  // zlib's: every bundle is hashed on load, and it runs over twice as fast as a
  // table-driven loop of our own (the same CRC-32).
  uLong crc = crc32(0L, Z_NULL, 0);
  const std::uint8_t* p = data.data();
  for (std::size_t n = data.size(); n > 0;) {
    // zlib takes the length as a uInt, so large spans go in pieces: 2.5 GiB is fed as 1, 1 and 0.5
    // GiB.
    const auto part = static_cast<uInt>(std::min<std::size_t>(n, 1u << 30));
    crc = crc32(crc, p, part);
    p += part;
    n -= part;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace engine
