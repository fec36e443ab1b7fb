#pragma once
// Component types by name: a factory, the base type and the serialisable
// fields, so object templates can be built from JSON and Instantiate can copy
// components. Register a type once, from its part's registration function:
//
//   engine::TypeRegistry::Instance().Register<Mover, engine::Behaviour>("Mover")
//       .Field("speed", &Mover::speed)
//       .Field("target", &Mover::target);   // a Ref<T>: remapped on copy
//
// Plain fields go through nlohmann::json (to_json/from_json); Ref<T> and
// std::vector<Ref<T>> fields are references to other objects, written and read
// through a FieldContext and remapped by Instantiate.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/MathJson.h"
#include "engine/core/Ref.h"

namespace engine {

// How references are spelled in JSON (a template uses paths inside its tree).
// Unset functions write null and read nothing.
struct FieldContext {
  std::function<nlohmann::json(const Object*)> writeRef;
  std::function<Object*(const nlohmann::json&)> readRef;
};

// Maps an object of the original tree to its copy; objects outside the
// copied tree map to themselves.
using RemapFn = std::function<Object*(Object*)>;

struct FieldInfo {
  std::string name;
  bool isReference = false;
  std::function<nlohmann::json(const Component&, const FieldContext&)> read;
  std::function<void(Component&, const nlohmann::json&, const FieldContext&)> write;
  std::function<void(Component& dst, const Component& src, const RemapFn&)> copy;
};

struct TypeInfo {
  std::string name;
  std::string baseName;  // "" for Component itself
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::vector<FieldInfo> fields;                       // this type's own fields
};

namespace detail {
template <class M>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};
template <class M>
struct IsRefList : std::false_type {};
template <class U>
struct IsRefList<std::vector<Ref<U>>> : std::true_type {
  using Target = U;
};
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (detail::IsRef<M>::value) {
      using U = typename detail::IsRef<M>::Target;
      f.isReference = true;
      f.read = [member](const Component& c, const FieldContext& ctx) -> nlohmann::json {
        const Object* target = (static_cast<const T&>(c).*member).Get();
        return (target && ctx.writeRef) ? ctx.writeRef(target) : nlohmann::json();
      };
      f.write = [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
        Object* target = ctx.readRef ? ctx.readRef(j) : nullptr;
        static_cast<T&>(c).*member = Ref<U>(dynamic_cast<U*>(target));
      };
      f.copy = [member](Component& dst, const Component& src, const RemapFn& remap) {
        U* target = (static_cast<const T&>(src).*member).Get();
        static_cast<T&>(dst).*member = Ref<U>(target ? dynamic_cast<U*>(remap(target)) : nullptr);
      };
    } else if constexpr (detail::IsRefList<M>::value) {
      using U = typename detail::IsRefList<M>::Target;
      f.isReference = true;
      f.read = [member](const Component& c, const FieldContext& ctx) -> nlohmann::json {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& r : static_cast<const T&>(c).*member) {
          const Object* target = r.Get();
          out.push_back((target && ctx.writeRef) ? ctx.writeRef(target) : nlohmann::json());
        }
        return out;
      };
      f.write = [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
        auto& list = static_cast<T&>(c).*member;
        list.clear();
        if (!j.is_array()) return;
        for (const auto& item : j) list.emplace_back(dynamic_cast<U*>(ctx.readRef ? ctx.readRef(item) : nullptr));
      };
      f.copy = [member](Component& dst, const Component& src, const RemapFn& remap) {
        auto& out = static_cast<T&>(dst).*member;
        out.clear();
        for (const auto& r : static_cast<const T&>(src).*member) {
          U* target = r.Get();
          out.emplace_back(target ? dynamic_cast<U*>(remap(target)) : nullptr);
        }
      };
    } else {
      f.read = [member](const Component& c, const FieldContext&) -> nlohmann::json {
        return nlohmann::json(static_cast<const T&>(c).*member);
      };
      f.write = [member](Component& c, const nlohmann::json& j, const FieldContext&) {
        static_cast<T&>(c).*member = j.get<M>();
      };
      f.copy = [member](Component& dst, const Component& src, const RemapFn&) {
        static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
      };
    }
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // A field reached through accessors (read gives the JSON form, write takes it).
  TypeBuilder& Property(std::string name, std::function<nlohmann::json(const T&)> get,
                        std::function<void(T&, const nlohmann::json&)> set) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [get](const Component& c, const FieldContext&) { return get(static_cast<const T&>(c)); };
    f.write = [set](Component& c, const nlohmann::json& j, const FieldContext&) { set(static_cast<T&>(c), j); };
    f.copy = [get, set](Component& dst, const Component& src, const RemapFn&) {
      set(static_cast<T&>(dst), get(static_cast<const T&>(src)));
    };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  TypeInfo& Info() { return *info_; }

 private:
  TypeInfo* info_;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers (or re-registers, replacing the fields) T under name.
  template <class T, class Base = Component>
  TypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
    TypeInfo& info = Slot(name, typeid(T));
    info.fields.clear();
    info.baseName = std::is_same_v<T, Base> ? std::string() : NameOf(typeid(Base));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info.create = [] { return std::unique_ptr<Component>(new T()); };
    } else {
      info.create = nullptr;
    }
    return TypeBuilder<T>(info);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Of() const {
    return Find(std::type_index(typeid(T)));
  }
  // By the dynamic type of a component.
  const TypeInfo* FindFor(const Component& component) const;
  // Registered name of a C++ type, "" when not registered.
  std::string NameOf(std::type_index type) const;

  // True when type (or one of its registered bases) is named base.
  bool IsA(std::string_view type, std::string_view base) const;
  // Every registered type deriving (directly or not) from base, by name.
  std::vector<std::string> DerivedFrom(std::string_view base) const;
  // Fields of type and of its registered bases, base fields first.
  std::vector<const FieldInfo*> AllFields(const TypeInfo& type) const;

  // Writes every field of the component as one JSON object / reads such an
  // object back (unknown keys ignored, a bad value: a warning, field kept).
  nlohmann::json WriteFields(const Component& component, const FieldContext& ctx = {}) const;
  void ReadFields(Component& component, const nlohmann::json& fields, const FieldContext& ctx = {}) const;
  // Copies every field from src to dst (same type), remapping references.
  void CopyFields(Component& dst, const Component& src, const RemapFn& remap) const;

  // Forgets everything except the engine's own types.
  void Reset();

 private:
  TypeRegistry();
  TypeInfo& Slot(const std::string& name, std::type_index type);
  void RegisterBuiltins();

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
