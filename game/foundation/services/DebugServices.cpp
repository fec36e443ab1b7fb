#include "game/foundation/services/DebugServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the debugger overlay is installed: functions are not listed anywhere.
struct Unset final : IDebugServices {
  void AddDebugFunction(const std::string&, std::function<void(const std::string&)>) override {}
};
}  // namespace

GameFramework::Seam<IDebugServices>& DebugServices() {
  static GameFramework::Seam<IDebugServices> s("DebugServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (DebugServices(), true);
}  // namespace

}  // namespace Tolvane
