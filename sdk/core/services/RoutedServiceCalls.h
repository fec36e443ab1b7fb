#pragma once
// The ads, report and user-service questions of the SDK root answered by
// their routed platform calls alone, for runs in which those managers are
// not on the SDK object: nothing is added to the object, nothing is reported,
// and a query answers what the platform answers.

#include "sdk/core/services/SdkGameServices.h"
#include "sdk/core/services/SdkServiceManagers.h"

namespace ZanthSDK {

class RoutedServiceCalls final : public ISdkServiceManagers {
 public:
  void AddAdsAndReportManagers(engine::GameObject&) override {}
  void AddAppUserManager(engine::GameObject&) override {}
  void OnLaterInit() override {}
  bool IsCanShowVideo() override;
  bool IsVideoReady() override;
  int GetDrawVideoButtonStatusStatic() override;
  void ShowDrawVideoStatic() override;
  void NotifyScreenSizeChanged() override {}
  bool IsShowShare_Override() override;
  bool ShowLogin_Override() override;
  void LoginComStatic(int inOrOut) override;
  bool IsShowFeedback() override;
  void ShowFeedback() override;
  bool IsRequestLocationInEeaOrUnknownStatic() override;
  void ShowGDPRDialogStatic() override;
  bool IsShowEvaluate() override;
  bool HasReportManager() override { return false; }
  void ReportOnlineConfigParams(const std::string&, const std::string&, const std::string&) override {}
  void OnEventOnlyOnce(const std::string& eventId, const std::string& label) override;
  void ReportGetDType() override {}
  void ReportGMLogOpen() override {}
};

// No video-button table is kept while the game's ad side is not built.
class NoVideoBtnTable final : public ISdkGameServices {
 public:
  void ResetVideoBtnTable() override {}
};

}  // namespace ZanthSDK
