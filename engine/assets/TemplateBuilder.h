#pragma once
// Walks a template's JSON and builds the objects it describes; in check mode
// the same walk only collects what is wrong, as "file: json.path: reason".

#include <functional>
#include <memory>
#include <string_view>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Transform;
struct FieldInfo;
struct TypeInfo;

class TemplateBuilder {
 public:
  enum class Mode { Build, Check };
  TemplateBuilder(std::string file, Mode mode) : file_(std::move(file)), mode_(mode) {}

  // Builds one node (and everything below it) under parent. `base` is the
  // root that {"path": ...} references count from (null: this node).
  GameObject* Node(const nlohmann::json& node, Transform* parent, const std::string& where, GameObject* base);
  void ResolveReferences();
  // The template being built, so a template that contains itself is caught.
  void EnterTemplate(const void* tpl) { stack_.push_back(tpl); }

  const std::vector<std::string>& errors() const { return errors_; }
  // Check mode: whether a named asset / template exists (unset: not checked).
  std::function<bool(const std::string&)> assetExists;
  std::function<bool(const std::string&)> templateExists;

 private:
  struct PendingRef {
    Ref<Component> component;
    const FieldInfo* field;
    const nlohmann::json* value;  // in a document the builder keeps
    Ref<GameObject> base;
    std::string where;
  };
  // A node's known keys, found in one walk over it.
  enum class NodeKey {
    Name, Active, Tag, Layer, Rect, Position, Rotation, Scale, Components, Children, Template, Count
  };
  struct NodeKeys {
    const nlohmann::json* slot[static_cast<int>(NodeKey::Count)] = {};
    const nlohmann::json* Get(NodeKey k) const { return slot[static_cast<int>(k)]; }
    bool Has(NodeKey k) const { return Get(k) != nullptr; }
  };
  // A component type as the walk needs it, looked up once per builder.
  struct TypeEntry {
    const TypeInfo* info = nullptr;
    std::vector<const FieldInfo*> fields;   // its own and its bases'
    std::vector<std::size_t> renamed;       // the renamed keys that apply to it
    std::vector<std::pair<const TypeInfo*, bool>> transforms;  // transform types it is
  };
  TypeEntry* Type(const std::string& name);  // null: not registered
  static bool IsTransformOf(TypeEntry& type, const Component& transform);
  void Error(const std::string& where, const std::string& message);
  void Apply(GameObject& g, const NodeKeys& keys, const std::string& where, GameObject* base, bool fresh);
  void Components(GameObject& g, const nlohmann::json& list, const std::string& where, GameObject* base, bool fresh);
  void CheckReference(const nlohmann::json& value, const std::string& where);
  GameObject* FromTemplate(const NodeKeys& keys, Transform* parent, const std::string& where, GameObject* base);

  std::string file_;
  Mode mode_;
  std::vector<std::string> errors_;
  std::vector<PendingRef> refs_;
  std::vector<const void*> stack_;
  std::unordered_map<std::string, TypeEntry> types_;
  std::vector<std::shared_ptr<const nlohmann::json>> documents_;  // nested templates' documents
  bool sawTemplate_ = false;
  int depth_ = 0;
};

// Checks a template against the registered component types without keeping
// anything it builds. Empty when it is sound.
std::vector<std::string> ValidateTemplate(const std::string& file, std::string_view json,
                                          std::function<bool(const std::string&)> assetExists = {},
                                          std::function<bool(const std::string&)> templateExists = {});

}  // namespace engine
