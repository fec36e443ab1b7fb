#include "game/foundation/services/SdkToolServices.h"

#include <memory>

namespace Tolvane {

GameFramework::Seam<ISdkToolServices>& SdkToolServices() {
  static GameFramework::Seam<ISdkToolServices> s("SdkToolServices", [] { return std::make_unique<NoSdkTools>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkToolServices(), true);
}  // namespace

}  // namespace Tolvane
