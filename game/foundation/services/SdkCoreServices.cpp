#include "game/foundation/services/SdkCoreServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the SDK is installed: no SDK object, no start-game message, a first
// install, no channel and no version name.
struct Unset final : ISdkCoreServices {
  void InitSDK() override {}
  void AdddStartGameAction(std::function<void(const std::string&)>) override {}
  bool IsInstallVersion() override { return true; }
  std::pair<int, int> GetAppChannel_Override() override { return {0, 0}; }
  int GetAppChannelId() override { return -1; }
  void SetAppChannelId(int) override {}
  std::string GetVersionName() override { return {}; }
};
}  // namespace

GameFramework::Seam<ISdkCoreServices>& SdkCoreServices() {
  static GameFramework::Seam<ISdkCoreServices> s("SdkCoreServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkCoreServices(), true);
}  // namespace

}  // namespace Tolvane
