/*
 * Holds one TypeInfo record per registered component type and uses its field functions to write,
 * read and copy components. types_ owns the records, while byName_ and byType_ point into it, so
 * the three must change together. Register obtains a record through Slot and refills it; lookups
 * then go by name or by C++ type. Base types are linked by name, and AllFields follows those links
 * to gather the inherited fields.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry r;
  return r;
}

// Registers on this object directly; going through Instance() here would re-enter the static that
// is still being constructed.
TypeRegistry::TypeRegistry() { RegisterBuiltins(); }

void TypeRegistry::RegisterBuiltins() {
  // Component comes first because Register looks up the base's name at that moment, and the types
  // below name it as their base.
  Register<Component, Component>("Component");
  Register<Transform, Component>("Transform")
      .Property("localPosition", [](const Transform& t) { return nlohmann::json(t.localPosition()); },
                [](Transform& t, const nlohmann::json& j) { t.SetLocalPosition(j.get<Vector3>()); })
      .Property("localRotation", [](const Transform& t) { return nlohmann::json(t.localRotation()); },
                [](Transform& t, const nlohmann::json& j) { t.SetLocalRotation(j.get<Quaternion>()); })
      .Property("localScale", [](const Transform& t) { return nlohmann::json(t.localScale()); },
                [](Transform& t, const nlohmann::json& j) { t.SetLocalScale(j.get<Vector3>()); });
  Register<Behaviour, Component>("Behaviour")
      .Property("enabled", [](const Behaviour& b) { return nlohmann::json(b.enabled()); },
                [](Behaviour& b, const nlohmann::json& j) { b.SetEnabled(j.get<bool>()); });
  // Clears whatever factory Register set, which marks these two as types that cannot be created by
  // name.
  byType_.at(typeid(Component))->create = nullptr;
  byType_.at(typeid(Behaviour))->create = nullptr;
}

TypeInfo& TypeRegistry::Slot(const std::string& name, std::type_index type) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    TypeInfo* info = it->second;
    if (info->type != type) {
      // The name now belongs to another C++ type, so the old type must stop leading to this
      // record.
      byType_.erase(info->type);
      info->type = type;
    }
    byType_[type] = info;
    return *info;
  }
  if (auto it = byType_.find(type); it != byType_.end()) {
    // Same C++ type under a new name: keep one record, renamed.
    TypeInfo* info = it->second;
    byName_.erase(info->name);
    info->name = name;
    byName_[name] = info;
    return *info;
  }
  // Records are allocated one by one, so the pointers in the maps stay valid when types_ grows.
  types_.push_back(std::make_unique<TypeInfo>());
  TypeInfo* info = types_.back().get();
  info->name = name;
  info->type = type;
  byName_[name] = info;
  byType_[type] = info;
  return *info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Matches the exact dynamic type: a component whose own class is not registered is not found
// through its base.
const TypeInfo* TypeRegistry::FindFor(const Component& component) const { return Find(std::type_index(typeid(component))); }

std::string TypeRegistry::NameOf(std::type_index type) const {
  const TypeInfo* info = Find(type);
  return info ? info->name : std::string();
}

bool TypeRegistry::IsA(std::string_view type, std::string_view base) const {
  const TypeInfo* t = Find(type);
  // Base links are names that can be registered anew, so the step limit ends the walk even if they
  // form a loop.
  for (int guard = 0; t && guard < 64; ++guard) {
    if (t->name == base) return true;
    if (t->baseName.empty()) return false;
    t = Find(t->baseName);
  }
  return false;
}

std::vector<std::string> TypeRegistry::DerivedFrom(std::string_view base) const {
  std::vector<std::string> out;
  for (auto& t : types_)
    if (t->name != base && IsA(t->name, base)) out.push_back(t->name);
  std::sort(out.begin(), out.end());
  return out;
}

// Collects the chain from the type up to its last registered base, then walks it backwards to put
// base fields first. The pointers lead into the records' field vectors, so they must not be kept
// across a new registration of those types or a Reset.
std::vector<const FieldInfo*> TypeRegistry::AllFields(const TypeInfo& type) const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = &type; t && chain.size() < 64; t = t->baseName.empty() ? nullptr : Find(t->baseName))
    chain.push_back(t);
  std::vector<const FieldInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

nlohmann::json TypeRegistry::WriteFields(const Component& component, const FieldContext& ctx) const {
  nlohmann::json out = nlohmann::json::object();
  const TypeInfo* info = FindFor(component);
  if (!info) return out;
  // If a derived type repeats a base field's name, its value is written later and replaces the
  // base's.
  for (const FieldInfo* f : AllFields(*info)) out[f->name] = f->read(component, ctx);
  return out;
}

void TypeRegistry::ReadFields(Component& component, const nlohmann::json& fields, const FieldContext& ctx) const {
  const TypeInfo* info = FindFor(component);
  if (!info || !fields.is_object()) return;
  for (const FieldInfo* f : AllFields(*info)) {
    auto it = fields.find(f->name);
    // A missing key leaves the component's present value, so partial objects are fine.
    if (it == fields.end()) continue;
    // Caught per field, so one bad value does not stop the fields after it.
    try {
      f->write(component, *it, ctx);
    } catch (const std::exception& e) {
      Debug::LogWarning("Field '" + f->name + "' of " + info->name + ": bad value " + it->dump() + " (" + e.what() +
                        ")");
    }
  }
}

void TypeRegistry::CopyFields(Component& dst, const Component& src, const RemapFn& remap) const {
  const TypeInfo* info = FindFor(src);
  // Comparing records is enough to compare types, and the copy functions rely on it: they cast
  // both components to the registered type without a check.
  if (!info || FindFor(dst) != info) return;
  for (const FieldInfo* f : AllFields(*info)) {
    try {
      f->copy(dst, src, remap);
    } catch (const std::exception& e) {
      Debug::LogWarning("Field '" + f->name + "' of " + info->name + " not copied: " + e.what());
    }
  }
}

// Destroys the records, so TypeInfo and FieldInfo pointers obtained earlier must be looked up
// again.
void TypeRegistry::Reset() {
  types_.clear();
  byName_.clear();
  byType_.clear();
  RegisterBuiltins();
}

}  // namespace engine
