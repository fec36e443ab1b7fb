#pragma once
// The SDK's user services, one component on the SDK object: platform and
// server login with their callbacks, sharing, feedback and update dialogs,
// consent and policy pages, real-name and age services, achievements, the
// account log-off with its local wipe, the minors' notice host and the
// entries of the in-game rating prompt.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/ResourceCollection.h"
#include "sdk/services/user/IAntiAddiction.h"
#include "sdk/services/user/IDriveEvaluateProcedure.h"
#include "sdk/services/user/ILoginProcedure.h"

namespace engine {
class GameObject;
}

namespace ZanthSDK {

using DomainGroup = GameFramework::DomainGroup;

class AppUserManager : public engine::Behaviour {
 public:
  static inline AppUserManager* Instance = nullptr;

  AppUserManager();
  ~AppUserManager() override;
  void Awake() override;
  void OnDestroy() override;

  // --- routed ---
  bool IsShowShare();
  int GetShareMode();
  std::string GetShareUrl();
  void ShareText(const std::string& title, const std::string& content, const std::string& url);
  void ShareImage(const std::string& title, const std::string& content, const std::string& url, const std::string& imgFile);
  void ShareApp(int Sharetype, const std::string& title, const std::string& content, const std::string& imgFile,
                const std::optional<std::vector<std::string>>& Args, int count);
  void GameShareDynamicLinks(const std::string& aJson);
  std::string GameGetCurDynamicLinks();
  bool ShowLogin();
  void LoginComStatic(int inOrOut);
  bool IsShowFeedback();
  void ShowFeedback();
  void ShowUpdateDalogStatic();
  bool IsRequestLocationInEeaOrUnknownStatic();
  void ShowGDPRDialogStatic();
  bool IsShowEvaluate();
  int GetEvaluateMode();
  void ShowEvaluate();
  void CheckNeedCertification();
  void ShowCertification();
  int LoginServerStateStatic();
  void LoginAppServerStatic();
  void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo);
  void LoginGetUserDataStatic(const std::string& keyInfo);
  std::string LoginGetCurrentUserInfo();
  void LoginDismissDialog();
  int GetUnderAgeLimitLevelStatic();
  void ShowEligibleAgeAlertStatic();
  int GetOrganicInstallStatic();
  void GameServiceUnlockAchievements(int atype, const std::string& achievementId, int increment);
  void GameServiceShowAchievements();
  bool GameServiceIsShowAchievements();
  bool IsShowForeignPolicy();
  void GotoPrivacyPolicyForeignStatic();
  void GotoTermsServiceForeignStatic();
  void DoAccountLoginOffStatic();
  void DoAccountLoginOffSuccessStatic();
  void ServerLoginShowUserCenterStatic();
  void ServerLoginAppStatic();
  void ServerLoginAppOtherTypeStatic(int atype);
  void ServerLoginSupportItemInfoStatic();
  void ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword);
  void ServerLoginGetUnionCodeStatic(const std::string& atype, const std::string& enumber);
  void ServerLoginExitStatic();
  void ServerLoginStateStatic();
  std::string ServerLoginGetUserInfoStatic();
  void SetUserPropertyStatic(const std::string& ekey, const std::string& evalue);

  // --- with behaviour of their own ---
  bool IsShowShare_Override();
  bool ShowLogin_Override();
  void Login(int inOrOut) { LoginComStatic(inOrOut); }
  void LoginComStatic_Override(int inOrOut, std::function<void(int, const std::string&)> callBack);
  void ShowShare(const std::string& DefaultTitle, const std::string& Url);
  void ShowShareApp(int ShareType, const std::string& Title, const std::string& DefaulContent);
  void ShowShareApp(int ShareType, const std::string& Title, const std::string& DefaulContent,
                    const std::vector<std::string>& Args);
  void ShowShareApp(int ShareType, const std::string& Title, const std::string& DefaulContent,
                    const std::string& ShareImg, const std::vector<std::string>& Args);
  void WXShareAppMessage(const std::string& title, const std::string& imgURL);
  void FirebaseDynamicLinks(const std::string& Title, const std::string& DefaulContent, const std::string& urlparam);
  std::string FirebaseGetDynamicLinks() { return GameGetCurDynamicLinks(); }
  bool IsShowGameCollection();
  void SetFirebaseUserPropertyStatic(const std::string& key, const std::string& value);
  bool IsUseServer() const;
  void ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor, const std::string& txtContent);
  void CloseAntiAddiction();
  int AddSDKLoginOutUserOver(std::function<void()> fn) { return m_serverLoginUserOver.Add(std::move(fn)); }
  void RemoveSDKLoginOutUserOver(int id) { m_serverLoginUserOver.Remove(id); }

  // --- rating prompt ---
  bool IsCanShowEvaluate();
  bool ShowEvaluate_M(std::function<void()> CloseBackCall);
  bool ShowEvaluate_M(DomainGroup domainGroup, std::function<void()> CloseBackCall);
  bool ShowEvaluate_M(engine::GameObject* layout, std::function<void()> CloseBackCall);
  void SetFirstEvaluateTimes(float tiems) { FirstEvaluateTimes = tiems; }
  void SetDriveEvaluateProcedure(std::shared_ptr<IDriveEvaluateProcedure> DriveEvaluate) { driveEvaluate = std::move(DriveEvaluate); }
  void DriveEvaluateUserChoise(int StarNum);

  // --- callback messages ---
  void loginCallback(const std::string& data);
  void serverLoginResultCallBack(const std::string& data);
  void serverLoginUserOverCallBack(const std::string& data = {});
  void serverLoginStateExitCallBack(const std::string& data = {});
  void HttpServerErrorCode(const GameFramework::ArgList& args);

  // The code and user text of a login result; error names a JSON null.
  struct LoginResult {
    int code = 0;
    std::string userInfo;
    std::string error;
  };
  static LoginResult ReadLoginResult(const std::string& data);
  // The server login's type (nullopt for a JSON null) and its user record
  // (nullopt when the text is unreadable or has no userInfo).
  static std::optional<int> ReadServerLoginType(const std::string& data);
  static std::optional<LoginUserData> ReadServerLoginUser(const std::string& recordText, bool& noAccounts);

  // Deletes the saves of the running game (its own folder only) and stops
  // all saving for the run.
  static void DeleteGameLocalData();

  float FirstEvaluateTimes = 0;
  std::shared_ptr<IDriveEvaluateProcedure> driveEvaluate;
  ILoginProcedure* LoginProcedure = nullptr;
  std::function<void(int, const std::string&)> LoginCallBack;
  IAntiAddiction* antiAddiction = nullptr;
  // Quits the application (the platform's exit; replaced in tests).
  std::function<void()> quitApplication;
  // Makes the minors' notice under the SDK object (set by the notice's owner).
  static inline std::function<IAntiAddiction*(engine::GameObject& sdkRoot)> CreateNotice;

 private:
  void StartDriveEvaluate(const std::string& param);
  engine::Routine RewardLater(std::shared_ptr<IDriveEvaluateProcedure> p);

  // The notice as an engine object, when it is one: a destroyed notice is not called.
  engine::Ref<engine::Object> antiAddictionObject;
  bool noticeIsObject = false;
  bool NoticeGone() const { return noticeIsObject && !antiAddictionObject; }
  engine::Multicast<> m_serverLoginUserOver;
  GameFramework::MsgDispatcher::EventHandler onServerError;
};

}  // namespace ZanthSDK
