#include "framework/services/TestResets.h"

#include <utility>
#include <vector>

namespace GameFramework {

namespace {
struct Entry {
  std::string name;
  std::function<void()> reset;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> e;
  return e;
}
}  // namespace

bool TestResets::Add(const std::string& name, std::function<void()> reset) {
  for (auto& e : Entries())
    if (e.name == name) return true;
  Entries().push_back({name, std::move(reset)});
  return true;
}

void TestResets::RunAll() {
  // A reset may create state that registers more resets: walk a copy.
  auto entries = Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->reset) it->reset();
}

bool TestResets::Run(const std::string& name) {
  for (const auto& e : Entries())
    if (e.name == name) {
      auto reset = e.reset;  // the reset may register more
      if (reset) reset();
      return true;
    }
  return false;
}

size_t TestResets::Count() { return Entries().size(); }

}  // namespace GameFramework
