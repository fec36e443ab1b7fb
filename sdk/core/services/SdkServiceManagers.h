#pragma once
// What the SDK root and the core managers need of the ads, report and
// user-service managers: the switch queries and click actions, the second-start
// resets, and the reports of online-parameter reads and consent steps.

#include <string>

#include "framework/services/Seam.h"

namespace engine {
class GameObject;
}

namespace ZanthSDK {

class ISdkServiceManagers {
 public:
  virtual ~ISdkServiceManagers() = default;
  // Adds the managers' components to the SDK object (ads and report before
  // app information, user services after it).
  virtual void AddAdsAndReportManagers(engine::GameObject& root) = 0;
  virtual void AddAppUserManager(engine::GameObject& root) = 0;
  // A later SDK start: report listeners once more, ads report flag off, the
  // running rewarded-review flow dropped.
  virtual void OnLaterInit() = 0;

  virtual bool IsCanShowVideo() = 0;
  virtual bool IsVideoReady() = 0;
  virtual int GetDrawVideoButtonStatusStatic() = 0;
  virtual void ShowDrawVideoStatic() = 0;
  virtual void NotifyScreenSizeChanged() = 0;

  virtual bool IsShowShare_Override() = 0;
  virtual bool ShowLogin_Override() = 0;
  virtual void LoginComStatic(int inOrOut) = 0;
  virtual bool IsShowFeedback() = 0;
  virtual void ShowFeedback() = 0;
  virtual bool IsRequestLocationInEeaOrUnknownStatic() = 0;
  virtual void ShowGDPRDialogStatic() = 0;
  virtual bool IsShowEvaluate() = 0;

  // Reports; HasReportManager false means nothing is reported.
  virtual bool HasReportManager() = 0;
  virtual void ReportOnlineConfigParams(const std::string& key, const std::string& result,
                                        const std::string& serialNum) = 0;
  virtual void OnEventOnlyOnce(const std::string& eventId, const std::string& label) = 0;
  virtual void ReportGetDType() = 0;
  virtual void ReportGMLogOpen() = 0;
};

GameFramework::Seam<ISdkServiceManagers>& SdkServiceManagers();

}  // namespace ZanthSDK
