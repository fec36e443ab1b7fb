#pragma once
// The list of every bundle of a build with its hash, variant and direct
// dependencies; stored as the asset "AssetBundleManifest" of the manifest
// bundle (JSON form in docs/bundle-format.md).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Hash128.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundleManifest : public Object {
 public:
  static constexpr const char* kAssetType = "AssetBundleManifest";

  explicit AssetBundleManifest(std::string name = "AssetBundleManifest") : Object(std::move(name)) {}

  // Null with a log line on malformed JSON.
  static std::unique_ptr<AssetBundleManifest> FromJson(std::string name, std::span<const std::uint8_t> json);
  std::string ToJson() const;

  // variant "" for a plain bundle; the full name is name + "." + variant.
  void AddBundle(const std::string& name, const std::string& variant, Hash128 hash,
                 std::vector<std::string> directDependencies);

  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Direct and indirect dependencies, each once, depth first in listed order;
  // the bundle itself is never among them, even in a cycle.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
  Hash128 GetAssetBundleHash(const std::string& bundle) const;

 private:
  struct Entry {
    std::string fullName, variant;
    Hash128 hash;
    std::vector<std::string> dependencies;
  };
  const Entry* Find(const std::string& name) const;
  std::vector<Entry> entries_;
};

}  // namespace engine
