#pragma once
// A TrueType/OpenType font (or collection) kept as its bytes with the family
// name read from the font's name table; drawing is the text renderer's job.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Font : public Object {
 public:
  static constexpr const char* kAssetType = "Font";
  Font(std::string name, std::vector<std::uint8_t> bytes, std::string familyName)
      : Object(std::move(name)), bytes_(std::move(bytes)), family_(std::move(familyName)) {}

  // Null with a log line when the bytes are no TTF, OTF or TTC font.
  static std::unique_ptr<Font> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
  // The family name of the first face, or "" when the bytes are no font.
  static std::string ReadFamilyName(std::span<const std::uint8_t> bytes);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::int64_t RuntimeMemorySize() const override {
    return Object::RuntimeMemorySize() + static_cast<std::int64_t>(bytes_.capacity());
  }
  const std::string& familyName() const { return family_; }
  std::vector<std::string> fontNames() const { return {family_}; }
  bool isCollection() const { return bytes_.size() >= 4 && bytes_[0] == 't' && bytes_[1] == 't' && bytes_[2] == 'c' && bytes_[3] == 'f'; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::string family_;
};

}  // namespace engine
