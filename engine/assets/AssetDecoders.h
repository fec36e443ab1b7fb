#pragma once
// Turns an asset's stored bytes into an engine object by its type name.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct DecodeContext {
  std::string name;  // the object's name: the asset's stem
  std::string path;  // the asset's full name in its container
  std::span<const std::uint8_t> bytes;
  // Raw bytes of another asset of the same container (an atlas's texture).
  std::function<bool(const std::string& name, std::vector<std::uint8_t>& out)> findBytes;
  // Another loaded asset of the same container (a material's textures).
  std::function<Object*(const std::string& name, std::string_view type)> findAsset;
};

class AssetDecoders {
 public:
  using Decoder = std::function<std::unique_ptr<Object>(const DecodeContext&)>;
  // Null for a type without a decoder.
  static const Decoder* Find(std::string_view type);
  // Adds or replaces a decoder (tests, tools).
  static void Register(std::string type, Decoder decoder);
  // True when an object is of the named type ("" and "Object" take anything).
  static bool IsOfType(const Object* object, std::string_view type);
};

}  // namespace engine
