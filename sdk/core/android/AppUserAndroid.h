#pragma once
// User-service calls on the Android route: one static Java call each, logged
// with the SDK tag after it returns (the union password only as a mask).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

class AppUserAndroid {
 public:
  static bool IsShowShare();
  static int GetShareMode();
  static void ShareImage(const std::string& title, const std::string& content, const std::string& url, const std::string& imgFile);
  static void ShareText(const std::string& title, const std::string& content, const std::string& url);
  static std::string GetShareUrl();
  static void ShareApp(int Sharetype, const std::string& title, const std::string& content, const std::string& imgFile, const std::optional<std::vector<std::string>>& Args, int count);
  static bool ShowLogin();
  static void LoginComStatic(int inOrOut);
  static bool IsShowFeedback();
  static void ShowFeedback();
  static void ShowUpdateDalogStatic();
  static bool IsRequestLocationInEeaOrUnknownStatic();
  static void ShowGDPRDialogStatic();
  static bool IsShowEvaluate();
  static int GetEvaluateMode();
  static void ShowEvaluate();
  static void CheckNeedCertification();
  static void ShowCertification();
  static int LoginServerStateStatic();
  static void LoginAppServerStatic();
  static void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo);
  static void LoginGetUserDataStatic(const std::string& keyInfo);
  static std::string LoginGetCurrentUserInfo();
  static void LoginDismissDialog();
  static int GetUnderAgeLimitLevelStatic();
  static void ShowEligibleAgeAlertStatic();
  static int GetOrganicInstallStatic();
  static void GameServiceUnlockAchievements(int atype, const std::string& achievementId, int increment);
  static void GameServiceShowAchievements();
  static bool GameServiceIsShowAchievements();
  static void GameShareDynamicLinks(const std::string& aJson);
  static std::string GameGetCurDynamicLinks();
  static bool IsShowForeignPolicy();
  static void GotoPrivacyPolicyForeignStatic();
  static void GotoTermsServiceForeignStatic();
  static void DoAccountLoginOffStatic();
  static void DoAccountLoginOffSuccessStatic();
  static void ServerLoginShowUserCenterStatic();
  static void ServerLoginAppStatic();
  static void ServerLoginAppOtherTypeStatic(int atype);
  static void ServerLoginSupportItemInfoStatic();
  static void ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword);
  static void ServerLoginGetUnionCodeStatic(const std::string& atype, const std::string& enumber);
  static void ServerLoginExitStatic();
  static void ServerLoginStateStatic();
  static std::string ServerLoginGetUserInfoStatic();
  static void SetUserPropertyStatic(const std::string& ekey, const std::string& evalue);
};

}  // namespace ZanthSDK
