#pragma once
// The bytes of a loaded bundle. Read from a file they land in storage that is
// not zero-filled first (the read fills every byte of it); from memory the
// caller's vector is taken over as it is.

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class BundleBytes {
 public:
  BundleBytes() = default;
  explicit BundleBytes(std::vector<std::uint8_t> bytes);

  // Reads the file from byte `offset` to its end with one open, one fstat and
  // positioned reads. False with the reason in error ("cannot open file", the
  // offset past the end, "read failed"); *st gets the opened file's status.
  static bool ReadFile(const std::string& path, std::uint64_t offset, BundleBytes& out, std::string& error,
                       struct stat* st = nullptr);

  const std::uint8_t* data() const { return vec_.empty() ? raw_.get() : vec_.data(); }
  std::size_t size() const { return vec_.empty() ? rawSize_ : vec_.size(); }
  bool empty() const { return size() == 0; }
  std::span<const std::uint8_t> span() const { return {data(), size()}; }
  operator std::span<const std::uint8_t>() const { return span(); }

 private:
  // Large blocks are mapped with their pages already in place: one call
  // instead of a page fault for every 4 KiB the read then fills.
  struct Release {
    std::size_t mapped;  // bytes mapped; 0: from the heap (value-initialised)
    void operator()(std::uint8_t* p) const;
  };
  static std::unique_ptr<std::uint8_t, Release> Allocate(std::size_t size);

  std::vector<std::uint8_t> vec_;
  std::unique_ptr<std::uint8_t, Release> raw_;
  std::size_t rawSize_ = 0;
};

}  // namespace engine
