#include "sdk/core/services/SdkGameServices.h"

#include <memory>

namespace ZanthSDK {

namespace {
struct Unset final : ISdkGameServices {
  void ResetVideoBtnTable() override {}
};
}  // namespace

GameFramework::Seam<ISdkGameServices>& SdkGameServices() {
  static GameFramework::Seam<ISdkGameServices> s("SdkGameServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkGameServices(), true);
}  // namespace

}  // namespace ZanthSDK
