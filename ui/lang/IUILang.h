#pragma once
// A language-aware component: the UI module refreshes every one under the UI
// canvas after the language changes.

#include <string>

namespace GameFramework {

class IUILang {
 public:
  virtual ~IUILang() = default;
  virtual std::string Key() const = 0;
  virtual void SetKey(const std::string& key) = 0;
  virtual std::string Value() const = 0;
  virtual void SetValue(const std::string& value) = 0;
  virtual void Refresh() = 0;
};

}  // namespace GameFramework
