#include "net/patch/PatchDefine.h"

#include <optional>

#include "framework/files/GamePath.h"
#include "framework/services/TestResets.h"

namespace CommonGameModule::Patch {

namespace {
struct Paths {
  std::string manifests, assets;
};
std::optional<Paths>& Held() {
  static std::optional<Paths> p;
  // Tests that move the data folder take the game paths again.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("PatchDefine", [] { p.reset(); });
  return p;
}
const Paths& Get() {
  auto& p = Held();
  if (!p) {
    auto& g = GameFramework::GamePath::Instance();
    // Before the start-up has found the game's folders, find them now.
    if (g.PatchMainfestPath().empty()) g.FindMineGamePath();
    p = Paths{g.PatchMainfestPath(), g.PatchAseetsPath()};
  }
  return *p;
}
}  // namespace

const std::string& PatchDefine::PrePatchMainfestPath() { return Get().manifests; }
const std::string& PatchDefine::PrePatchAseetsPath() { return Get().assets; }

bool PatchDefine::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace CommonGameModule::Patch
