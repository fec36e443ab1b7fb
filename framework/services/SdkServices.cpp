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

// Before the SDK is installed: nothing known, a debug build, no reports.
struct UnsetApp final : ISdkAppServices {
  std::string GetVersionName() override { return {}; }
  std::string GetPackageName() override { return {}; }
  std::string GetZanthId() override { return {}; }
  std::string GetDeviceId() override { return {}; }
  std::optional<std::string> GetGameNetGroup() override { return std::nullopt; }
  int GetDaysByFirstLaunch() override { return 0; }
  bool IsDebugVer() override { return true; }
  bool IsAdsVideoOpen() override { return false; }
  void Reportclient_error(int, const std::string&) override {}
  void ReportLoginUserIDChange(const std::string&, const std::string&) override {}
  void ReportSaveUserData(const std::string&) override {}
};
}  // namespace

Seam<ISdkServices>& SdkServices() {
  static Seam<ISdkServices> s("SdkServices", [] { return std::make_unique<Unset>(); });
  return s;
}

Seam<ISdkAppServices>& SdkAppServices() {
  static Seam<ISdkAppServices> s("SdkAppServices", [] { return std::make_unique<UnsetApp>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkServices(), SdkAppServices(), true);
}  // namespace

}  // namespace GameFramework
