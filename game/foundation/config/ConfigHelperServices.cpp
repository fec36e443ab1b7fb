#include "game/foundation/config/ConfigHelperServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before level control is installed: normal colours, and no reward row is
// held back for a booster.
struct Unset final : IConfigHelperServices {
  bool CurIsBlindlessModel() override { return false; }
  bool IsBoosterUnlocked(int) override { return true; }
};
}  // namespace

GameFramework::Seam<IConfigHelperServices>& ConfigHelperServices() {
  static GameFramework::Seam<IConfigHelperServices> s("ConfigHelperServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (ConfigHelperServices(), true);
}  // namespace

}  // namespace Tolvane
