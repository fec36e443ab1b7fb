#include "game/foundation/services/SdkSettingServices.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tolvane {

namespace {
// Before the SDK is installed: every platform function is closed, so its
// button hides; nothing reaches a platform.
struct Unset final : ISdkSettingServices {
  void BindFunctionBtn(SettingSdkFunction, engine::Button* button) override {
    if (button) button->gameObject().SetActive(false);
  }
  bool IsShowMoreSettingStatic() override { return false; }
  void StartSettingStatic(const std::string&) override {}
  void ShowShareApp(int, const std::string&, const std::string&) override {}
  void JumpToPermissionSettingStatic() override {}
  void DoAccountLoginOffStatic() override {}
  void DoAccountLoginOffSuccessStatic() override {}
  int AddSDKLoginOutUserOver(std::function<void()>) override { return 0; }
  void RemoveSDKLoginOutUserOver(int) override {}
};
}  // namespace

GameFramework::Seam<ISdkSettingServices>& SdkSettingServices() {
  static GameFramework::Seam<ISdkSettingServices> s("SdkSettingServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkSettingServices(), true);
}  // namespace

}  // namespace Tolvane
