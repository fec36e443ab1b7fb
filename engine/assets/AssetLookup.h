#pragma once
// Finds an asset by name for references written in templates and tables:
// first in the container being read (a template's own bundle), then in every
// loaded bundle, then among the built-in resources; "atlas/sprite" names a
// sprite of a loaded atlas. Component fields that take an asset by name
// (e.g. an image's sprite) resolve it here.

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"

namespace engine {

class AssetLookup {
 public:
  using LocalFind = std::function<Object*(const std::string& name, std::string_view type)>;

  static Object* Find(const std::string& name, std::string_view type = {});
  template <class T>
  static T* Find(const std::string& name) {
    return dynamic_cast<T*>(Find(name, AssetBundle::TypeName<T>()));
  }

  // While alive, Find looks in `local` first (nested scopes stack).
  class Scope {
   public:
    explicit Scope(LocalFind local);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // While alive, the same name and type asked again (under the same scopes)
  // gives the first answer without searching every bundle again: a layout
  // names one atlas for many sprites. Only for a stretch in which no bundle
  // or resource comes or goes, e.g. resolving one template's references.
  class Memo {
   public:
    Memo();
    ~Memo();
    Memo(const Memo&) = delete;
    Memo& operator=(const Memo&) = delete;
  };
};

}  // namespace engine
