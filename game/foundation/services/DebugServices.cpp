#include "game/foundation/services/DebugServices.h"

#include <memory>

#include "framework/CLog.h"

namespace Tolvane {

void NoDebugOverlay::AddDebugFunction(const std::string& name, std::function<void(const std::string&)>) {
  GameFramework::CLog::Log("no debug overlay: test function not listed: " + name);
}

GameFramework::Seam<IDebugServices>& DebugServices() {
  static GameFramework::Seam<IDebugServices> s("DebugServices", [] { return std::make_unique<NoDebugOverlay>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (DebugServices(), true);
}  // namespace

}  // namespace Tolvane
