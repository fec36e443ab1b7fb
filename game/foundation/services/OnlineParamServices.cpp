#include "game/foundation/services/OnlineParamServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the online parameters are installed: none, the flow row's table stays.
struct Unset final : IOnlineParamServices {
  std::optional<int> LevelListTypeIndex() override { return std::nullopt; }
};
}  // namespace

GameFramework::Seam<IOnlineParamServices>& OnlineParamServices() {
  static GameFramework::Seam<IOnlineParamServices> s("OnlineParamServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (OnlineParamServices(), true);
}  // namespace

}  // namespace Tolvane
