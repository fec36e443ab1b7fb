#include "framework/services/SdkServices.h"

#include <memory>

namespace GameFramework {

namespace {
// Before the SDK is installed: no ads, no reports, logging allowed.
struct Unset final : ISdkServices {
  void InitSDK() override {}
  void SetGameId(int) override {}
  void TryRequestPermission(int, float) override {}
  void ClearPermissions() override {}
  bool HasAdsManager() override { return false; }
  void SetAdsGameName(const std::string&) override {}
  void HideBanner() override {}
  void ShowUpdateDialog() override {}
  void ReportGMLogOpen() override {}
  void StartMineGame() override {}
  bool IsSupportLog() override { return true; }
  void ShowToast(const std::string&) override {}
  void NotifyGameStarted() override {}
  bool IsGameHomeEngineGame() override { return false; }
};
}  // namespace

Seam<ISdkServices>& SdkServices() {
  static Seam<ISdkServices> s("SdkServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkServices(), true);
}  // namespace

}  // namespace GameFramework
