/*
 * Keeps a process-wide map from full class name to screen factory. Registering a name again
 * replaces its factory, and a pointer from Find is good only until Reset clears the map.
 */
#include "ui/core/UIScreenRegistry.h"

#include <map>
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
// Built on first use, so registrations made during static initialisation work in any order; the
// test reset is added once, at that same moment.
std::map<std::string, UIScreenRegistry::Factory>& Table() {
  static std::map<std::string, UIScreenRegistry::Factory> table;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("UIScreenRegistry", [] { UIScreenRegistry::Reset(); });
  return table;
}
}  // namespace

void UIScreenRegistry::Register(const std::string& fullName, Factory make) { Table()[fullName] = std::move(make); }

const UIScreenRegistry::Factory* UIScreenRegistry::Find(const std::string& fullName) {
  auto it = Table().find(fullName);
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> UIScreenRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Table()) out.push_back(k);
  return out;
}

void UIScreenRegistry::Reset() { Table().clear(); }

}  // namespace GameFramework
