/*
 * Holds the access point through which other SDK code reaches the service managers, with a default
 * whose queries answer false or 0 and whose commands do nothing. The seam gets its name and the
 * factory for that default when it is first asked for.
 */
#include "sdk/core/services/SdkServiceManagers.h"

#include <memory>

namespace ZanthSDK {

namespace {
// Nothing offered, nothing reported.
struct Unset final : ISdkServiceManagers {
  void AddAdsAndReportManagers(engine::GameObject&) override {}
  void AddAppUserManager(engine::GameObject&) override {}
  void OnLaterInit() override {}
  bool IsCanShowVideo() override { return false; }
  bool IsVideoReady() override { return false; }
  int GetDrawVideoButtonStatusStatic() override { return 0; }
  void ShowDrawVideoStatic() override {}
  void NotifyScreenSizeChanged() override {}
  bool IsShowShare_Override() override { return false; }
  bool ShowLogin_Override() override { return false; }
  void LoginComStatic(int) override {}
  bool IsShowFeedback() override { return false; }
  void ShowFeedback() override {}
  bool IsRequestLocationInEeaOrUnknownStatic() override { return false; }
  void ShowGDPRDialogStatic() override {}
  bool IsShowEvaluate() override { return false; }
  // Agrees with the empty report methods below, so a caller that tests this first can skip
  // preparing their arguments.
  bool HasReportManager() override { return false; }
  void ReportOnlineConfigParams(const std::string&, const std::string&, const std::string&) override {}
  void OnEventOnlyOnce(const std::string&, const std::string&) override {}
  void ReportGetDType() override {}
  void ReportGMLogOpen() override {}
};
}  // namespace

// A function-local static is built on the first call, so another file's static initialiser may
// call this early and still get a constructed seam.
GameFramework::Seam<ISdkServiceManagers>& SdkServiceManagers() {
  static GameFramework::Seam<ISdkServiceManagers> s("SdkServiceManagers", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkServiceManagers(), true);
}  // namespace

}  // namespace ZanthSDK
