#pragma once
// Screen classes by full dotted name, for opening a screen by namespace and
// class name. Each screen's registration code enters its class once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/TypeName.h"

namespace GameFramework {

class BaseUI;

class UIScreenRegistry {
 public:
  using Factory = std::function<std::shared_ptr<BaseUI>()>;
  template <class T>
  static void Register() {
    Register(TypeName::Of<T>(), [] { return std::shared_ptr<BaseUI>(std::make_shared<T>()); });
  }
  static void Register(const std::string& fullName, Factory make);
  // Null when the name is unknown.
  static const Factory* Find(const std::string& fullName);
  static std::vector<std::string> Names();
  static void Reset();
};

}  // namespace GameFramework
