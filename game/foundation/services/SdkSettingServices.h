#pragma once
// What the settings pop-up needs of the SDK: its platform link buttons bound
// to the SDK function switches, the share request, the system's permission
// settings, the platform's settings page and the account log-off with its
// end report.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class Button;
}

namespace Tolvane {

// The SDK function switches the settings and start screens bind (same numbers as the SDK's).
enum class SettingSdkFunction {
  ShowShare = 7,
  ShowFeedback = 9,
  GDPRUser = 10,
  ShowPolicy = 11,
  ShowUserProtocol = 12,
  ShowGameBanHao = 17,      // the publication notice (start screen)
  ShowOppoGameCenter = 20,  // the store's more-games page (start screen)
  PrivacyRecall = 22,
};

class ISdkSettingServices {
 public:
  virtual ~ISdkSettingServices() = default;
  // The button shows only while the function is open and runs its platform action on click.
  virtual void BindFunctionBtn(SettingSdkFunction function, engine::Button* button) = 0;
  virtual bool IsShowMoreSettingStatic() = 0;
  virtual void StartSettingStatic(const std::string& pageTitle) = 0;
  virtual void ShowShareApp(int shareType, const std::string& title, const std::string& content) = 0;
  virtual void JumpToPermissionSettingStatic() = 0;
  virtual void DoAccountLoginOffStatic() = 0;
  virtual void DoAccountLoginOffSuccessStatic() = 0;
  // The platform's log-off report (AppUserManager.SDKLoginOutUserOver); the id removes the listener.
  virtual int AddSDKLoginOutUserOver(std::function<void()> fn) = 0;
  virtual void RemoveSDKLoginOutUserOver(int id) = 0;
};

GameFramework::Seam<ISdkSettingServices>& SdkSettingServices();

}  // namespace Tolvane
