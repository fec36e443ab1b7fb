#include "game/foundation/services/RewardServices.h"

#include <memory>
#include <string>

#include "framework/CLog.h"

namespace Tolvane {

void NoRewards::OpenTaskRewardUI(int itemType, int param01, int param02, bool) {
  GameFramework::CLog::UILog("UIModule.Open: GetTaskRewardUI " + std::to_string(itemType) + " " +
                             std::to_string(param01) + " " + std::to_string(param02));
}

GameFramework::Seam<IRewardServices>& RewardServices() {
  static GameFramework::Seam<IRewardServices> s("RewardServices", [] { return std::make_unique<NoRewards>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (RewardServices(), true);
}  // namespace

}  // namespace Tolvane
