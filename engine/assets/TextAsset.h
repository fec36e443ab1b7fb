#pragma once
// A text or binary asset kept as its bytes (tables, layouts, .bytes files).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
 public:
  static constexpr const char* kAssetType = "TextAsset";
  TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}
  TextAsset(std::string name, const std::string& text)
      : Object(std::move(name)), bytes_(text.begin(), text.end()) {}

  // The bytes as UTF-8 text; a leading byte-order mark is dropped.
  std::string text() const {
    std::size_t skip = (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) ? 3 : 0;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::size_t dataSize() const { return bytes_.size(); }
  std::int64_t RuntimeMemorySize() const override {
    return Object::RuntimeMemorySize() + static_cast<std::int64_t>(bytes_.capacity());
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
