/*
 * Holds the bundle list of a build in insertion order and converts it to and from JSON. Bundles
 * are identified by full name, variant included; AddBundle builds that name, the queries look it
 * up through Find, and ToJson splits it again. FromJson feeds AddBundle, so parsed and hand-added
 * bundles follow the same rules.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

void AssetBundleManifest::AddBundle(const std::string& name, const std::string& variant, Hash128 hash,
                                    std::vector<std::string> directDependencies) {
  std::string full = variant.empty() ? name : name + "." + variant;
  // A full name already present is overwritten in place and keeps its position, so names stay
  // unique and the last addition wins.
  for (auto& e : entries_) {
    if (e.fullName == full) {
      e = {full, variant, hash, std::move(directDependencies)};
      return;
    }
  }
  entries_.push_back({full, variant, hash, std::move(directDependencies)});
}

// The pointer leads into entries_, so it must not be kept across an AddBundle, which may
// reallocate the vector.
const AssetBundleManifest::Entry* AssetBundleManifest::Find(const std::string& name) const {
  for (const auto& e : entries_) {
    if (e.fullName == name) return &e;
  }
  return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.fullName);
  return out;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> out;
  for (const auto& e : entries_) {
    if (!e.variant.empty()) out.push_back(e.fullName);
  }
  return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
  const Entry* e = Find(bundle);
  // An unknown bundle gives the same empty list as one without dependencies.
  return e ? e->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  // Starting with the bundle itself keeps it out of the result when a cycle leads back to it.
  std::set<std::string> seen{bundle};
  // Explicit stack: a long dependency chain must not grow the call stack.
  std::vector<std::pair<const Entry*, std::size_t>> stack;
  if (const Entry* root = Find(bundle)) stack.push_back({root, 0});
  while (!stack.empty()) {
    auto& [entry, next] = stack.back();
    if (next >= entry->dependencies.size()) {
      stack.pop_back();
      continue;
    }
    // next is advanced before the push below, which may move the stack and invalidate both
    // bindings; dep stays valid because it lives in the manifest. With A needing B and C, B and C
    // needing D, and D needing A, the result is B, D, C.
    const std::string& dep = entry->dependencies[next++];
    if (!seen.insert(dep).second) continue;
    out.push_back(dep);
    // A dependency that has no entry of its own is still listed, but not followed further.
    if (const Entry* child = Find(dep)) stack.push_back({child, 0});
  }
  return out;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& bundle) const {
  const Entry* e = Find(bundle);
  return e ? e->hash : Hash128{};
}

std::string AssetBundleManifest::ToJson() const {
  nlohmann::json bundles = nlohmann::json::array();
  for (const auto& e : entries_) {
    // Undoes the join in AddBundle: "ui.hd" with variant "hd" keeps 5 - 2 - 1 = 2 characters,
    // "ui".
    std::string base = e.variant.empty() ? e.fullName : e.fullName.substr(0, e.fullName.size() - e.variant.size() - 1);
    bundles.push_back({{"name", base}, {"variant", e.variant}, {"hash", e.hash.ToString()}, {"dependencies", e.dependencies}});
  }
  return nlohmann::json{{"bundles", bundles}}.dump(2);
}

std::unique_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(std::string name,
                                                                   std::span<const std::uint8_t> json) {
  // The last argument turns exceptions off; a syntax error comes back as a discarded value, tested
  // below.
  auto j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  // Returns a null pointer that converts to the function's result, so one bad element rejects the
  // whole manifest.
  auto fail = [&](const std::string& why) {
    Debug::LogError("AssetBundleManifest " + name + ": " + why);
    return nullptr;
  };
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  auto bundles = j.find("bundles");
  if (bundles == j.end() || !bundles->is_array()) return fail("\"bundles\" is missing or not a list");
  auto m = std::make_unique<AssetBundleManifest>(std::move(name));
  for (std::size_t i = 0; i < bundles->size(); ++i) {
    const auto& b = (*bundles)[i];
    std::string where = "bundles[" + std::to_string(i) + "]";
    // b is const, and operator[] on a const JSON object requires the key to exist, hence the
    // contains test first.
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return fail(where + " has no name");
    std::string variant = b.contains("variant") && b["variant"].is_string() ? b["variant"].get<std::string>() : "";
    std::vector<std::string> deps;
    if (auto d = b.find("dependencies"); d != b.end()) {
      if (!d->is_array()) return fail(where + ".dependencies is not a list");
      for (const auto& x : *d) {
        if (!x.is_string()) return fail(where + ".dependencies holds a non-name");
        deps.push_back(x.get<std::string>());
      }
    }
    // A missing or non-string hash becomes the default Hash128, as a bad variant becomes "",
    // whereas malformed dependencies are an error.
    Hash128 hash = b.contains("hash") && b["hash"].is_string() ? Hash128::Parse(b["hash"].get<std::string>()) : Hash128{};
    m->AddBundle(b["name"].get<std::string>(), variant, hash, std::move(deps));
  }
  return m;
}

}  // namespace engine
