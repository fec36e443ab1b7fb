#pragma once
// Little-endian reads over a byte span that never run past its end: every read
// reports failure instead, so damaged files are refused, never overrun.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return data_.size() - pos_; }
  bool Ok() const { return ok_; }

  bool U8(std::uint8_t& out);
  bool U16(std::uint16_t& out);
  bool U32(std::uint32_t& out);
  bool U64(std::uint64_t& out);
  // A string stored as a u16 byte length and that many bytes.
  bool String(std::string& out);
  bool Bytes(std::size_t n, std::span<const std::uint8_t>& out);
  bool Skip(std::size_t n);
  bool Seek(std::size_t pos);

 private:
  bool Take(std::size_t n, const std::uint8_t*& p);
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Appends little-endian values to a byte vector.
class ByteWriter {
 public:
  void U8(std::uint8_t v) { out_.push_back(v); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void U64(std::uint64_t v);
  // Strings longer than 65535 bytes are refused by the callers beforehand.
  void String(const std::string& s);
  void Bytes(std::span<const std::uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void PatchU32(std::size_t at, std::uint32_t v);
  void PatchU64(std::size_t at, std::uint64_t v);
  std::size_t Size() const { return out_.size(); }
  std::vector<std::uint8_t>& Data() { return out_; }

 private:
  std::vector<std::uint8_t> out_;
};

std::uint32_t Crc32(std::span<const std::uint8_t> data);

}  // namespace engine
