#include "game/foundation/services/OnlineParamServices.h"

#include <memory>

namespace Tolvane {

GameFramework::Seam<IOnlineParamServices>& OnlineParamServices() {
  static GameFramework::Seam<IOnlineParamServices> s("OnlineParamServices", [] { return std::make_unique<NoOnlineParams>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (OnlineParamServices(), true);
}  // namespace

}  // namespace Tolvane
