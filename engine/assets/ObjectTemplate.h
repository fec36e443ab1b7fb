#pragma once
// An object template: a tree of objects written by hand as JSON
// (docs/templates.md). Loaded from bundles and resources as a "GameObject"
// asset; every Instantiate builds a fresh tree with the components' fields
// set and references resolved before any Awake runs.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLookup.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class ObjectTemplate : public Object {
 public:
  static constexpr const char* kAssetType = "GameObject";

  ObjectTemplate(std::string name, nlohmann::json json, std::string file);
  // Shares a parsed document (ParsedJsonCache) that nothing changes.
  ObjectTemplate(std::string name, std::shared_ptr<const nlohmann::json> json, std::string file);

  // Null, with "file: reason" in errors (or the log), when the text is not a
  // JSON object (one root) or a list / {"roots": [...]} (a scene's roots).
  static std::unique_ptr<ObjectTemplate> FromJson(std::string name, std::string_view json, std::string file = {},
                                                  std::vector<std::string>* errors = nullptr);
  // The same, for a document parsed already (null: the text was not JSON).
  static std::unique_ptr<ObjectTemplate> FromParsed(std::string name, std::shared_ptr<const nlohmann::json> json,
                                                    std::string file = {}, std::vector<std::string>* errors = nullptr);

  // A new tree under parent (null: a root of the active scene). A template
  // with several roots gives its first root here; see InstantiateRoots.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  std::vector<GameObject*> InstantiateRoots(Transform* parent = nullptr) const;

  const nlohmann::json& json() const { return *json_; }
  const std::shared_ptr<const nlohmann::json>& document() const { return json_; }
  const std::string& file() const { return file_; }
  bool HasSeveralRoots() const;
  // Where names in the template are looked up first (its own bundle).
  void SetLocalLookup(AssetLookup::LocalFind find) { local_ = std::move(find); }
  const AssetLookup::LocalFind& localLookup() const { return local_; }

 private:
  std::vector<const nlohmann::json*> Roots() const;
  std::shared_ptr<const nlohmann::json> json_;
  std::string file_;
  AssetLookup::LocalFind local_;
};

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);

}  // namespace engine
