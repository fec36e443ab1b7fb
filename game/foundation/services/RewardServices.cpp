#include "game/foundation/services/RewardServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the rewards are installed: no reward screen opens.
struct Unset final : IRewardServices {
  void CheckOpenWheelEvDayRewardUI() override {}
  void CheckOpenEvDayRewardUI() override {}
  void OpenTaskRewardUI(int, int, int, bool) override {}
};
}  // namespace

GameFramework::Seam<IRewardServices>& RewardServices() {
  static GameFramework::Seam<IRewardServices> s("RewardServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (RewardServices(), true);
}  // namespace

}  // namespace Tolvane
