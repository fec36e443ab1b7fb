#include "sdk/core/android/AppUserAndroid.h"

#include "sdk/core/android/AndroidClass.h"
#include "sdk/core/android/JavaCall.h"

namespace ZanthSDK {

using platform::JavaType;
using platform::JavaValue;

bool AppUserAndroid::IsShowShare() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowShare", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

int AppUserAndroid::GetShareMode() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getShareMode", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void AppUserAndroid::ShareImage(const std::string& title, const std::string& content, const std::string& url, const std::string& imgFile) {
  JavaCall::Call(AndroidClass::GameActHelper(), "shareImage", {{"title", JavaValue::String(title)}, {"content", JavaValue::String(content)}, {"url", JavaValue::String(url)}, {"imgFile", JavaValue::String(imgFile)}}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ShareText(const std::string& title, const std::string& content, const std::string& url) {
  JavaCall::Call(AndroidClass::GameActHelper(), "shareText", {{"title", JavaValue::String(title)}, {"content", JavaValue::String(content)}, {"url", JavaValue::String(url)}}, JavaType::Void, JavaLog::SDK);
}

std::string AppUserAndroid::GetShareUrl() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getShareUrl", {}, JavaType::String, JavaLog::SDK).AsString();
}

void AppUserAndroid::ShareApp(int Sharetype, const std::string& title, const std::string& content, const std::string& imgFile, const std::optional<std::vector<std::string>>& Args, int count) {
  JavaCall::Call(AndroidClass::ShareHelper(), "shareApp", {{"Sharetype", JavaValue::Int(Sharetype)}, {"title", JavaValue::String(title)}, {"content", JavaValue::String(content)}, {"imgFile", JavaValue::String(imgFile)}, {"Args", Args ? JavaValue::StringArray(*Args) : JavaValue::Null(JavaType::StringArray)}, {"count", JavaValue::Int(count)}}, JavaType::Void, JavaLog::SDK);
}

bool AppUserAndroid::ShowLogin() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "showLogin", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void AppUserAndroid::LoginComStatic(int inOrOut) {
  JavaCall::Call(AndroidClass::GameActHelper(), "loginComStatic", {{"inOrOut", JavaValue::Int(inOrOut)}}, JavaType::Void, JavaLog::SDK);
}

bool AppUserAndroid::IsShowFeedback() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowFeedback", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void AppUserAndroid::ShowFeedback() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showFeedback", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ShowUpdateDalogStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showUpdateDalogStatic", {}, JavaType::Void, JavaLog::SDK);
}

bool AppUserAndroid::IsRequestLocationInEeaOrUnknownStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isRequestLocationInEeaOrUnknownStatic", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void AppUserAndroid::ShowGDPRDialogStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showGDPRDialogStatic", {}, JavaType::Void, JavaLog::SDK);
}

bool AppUserAndroid::IsShowEvaluate() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowEvaluate", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

int AppUserAndroid::GetEvaluateMode() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getEvaluateMode", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void AppUserAndroid::ShowEvaluate() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showEvaluate", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::CheckNeedCertification() {
  JavaCall::Call(AndroidClass::GameActHelper(), "checkNeedCertification", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ShowCertification() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showCertification", {}, JavaType::Void, JavaLog::SDK);
}

int AppUserAndroid::LoginServerStateStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "loginServerStateStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void AppUserAndroid::LoginAppServerStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "loginAppServerStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {
  JavaCall::Call(AndroidClass::GameActHelper(), "loginUploadUserDataStatic", {{"keyInfo", JavaValue::String(keyInfo)}, {"valueInfo", JavaValue::String(valueInfo)}}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::LoginGetUserDataStatic(const std::string& keyInfo) {
  JavaCall::Call(AndroidClass::GameActHelper(), "loginGetUserDataStatic", {{"keyInfo", JavaValue::String(keyInfo)}}, JavaType::Void, JavaLog::SDK);
}

std::string AppUserAndroid::LoginGetCurrentUserInfo() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "loginGetCurrentUserInfo", {}, JavaType::String, JavaLog::SDK).AsString();
}

void AppUserAndroid::LoginDismissDialog() {
  JavaCall::Call(AndroidClass::GameActHelper(), "loginDismissDialog", {}, JavaType::Void, JavaLog::SDK);
}

int AppUserAndroid::GetUnderAgeLimitLevelStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getUnderAgeLimitLevelStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void AppUserAndroid::ShowEligibleAgeAlertStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "showEligibleAgeAlertStatic", {}, JavaType::Void, JavaLog::SDK);
}

int AppUserAndroid::GetOrganicInstallStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "getOrganicInstallStatic", {}, JavaType::Int, JavaLog::SDK).AsInt();
}

void AppUserAndroid::GameServiceUnlockAchievements(int atype, const std::string& achievementId, int increment) {
  JavaCall::Call(AndroidClass::GameActHelper(), "gameServiceUnlockAchievements", {{"atype", JavaValue::Int(atype)}, {"achievementId", JavaValue::String(achievementId)}, {"increment", JavaValue::Int(increment)}}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::GameServiceShowAchievements() {
  JavaCall::Call(AndroidClass::GameActHelper(), "gameServiceShowAchievements", {}, JavaType::Void, JavaLog::SDK);
}

bool AppUserAndroid::GameServiceIsShowAchievements() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "gameServiceIsShowAchievements", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void AppUserAndroid::GameShareDynamicLinks(const std::string& aJson) {
  JavaCall::Call(AndroidClass::GameActHelper(), "gameShareDynamicLinks", {{"aJson", JavaValue::String(aJson)}}, JavaType::Void, JavaLog::SDK);
}

std::string AppUserAndroid::GameGetCurDynamicLinks() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "gameGetCurDynamicLinks", {}, JavaType::String, JavaLog::SDK).AsString();
}

bool AppUserAndroid::IsShowForeignPolicy() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "isShowForeignPolicy", {}, JavaType::Bool, JavaLog::SDK).AsBool();
}

void AppUserAndroid::GotoPrivacyPolicyForeignStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "gotoPrivacyPolicyForeignStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::GotoTermsServiceForeignStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "gotoTermsServiceForeignStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::DoAccountLoginOffStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "doAccountLoginOffStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::DoAccountLoginOffSuccessStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "doAccountLoginOffSuccessStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ServerLoginShowUserCenterStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginShowUserCenterStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ServerLoginAppStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginAppStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ServerLoginAppOtherTypeStatic(int atype) {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginAppOtherTypeStatic", {{"atype", JavaValue::Int(atype)}}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ServerLoginSupportItemInfoStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginSupportItemInfoStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword) {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverNoUiLoginAppStatic", {{"atype", JavaValue::String(atype)}, {"openId", JavaValue::String(openId)}, {"unionPassword", JavaValue::String(unionPassword)}}, JavaType::Void, JavaLog::None);
  JavaCall::Write(JavaLog::SDK, "调用安卓serverNoUiLoginAppStatic: atype[" + atype + "]openId[" + openId + "]unionPassword[" + JavaCall::kPasswordMask + "]");
}

void AppUserAndroid::ServerLoginGetUnionCodeStatic(const std::string& atype, const std::string& enumber) {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginGetUnionCodeStatic", {{"atype", JavaValue::String(atype)}, {"enumber", JavaValue::String(enumber)}}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ServerLoginExitStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginExitStatic", {}, JavaType::Void, JavaLog::SDK);
}

void AppUserAndroid::ServerLoginStateStatic() {
  JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginStateStatic", {}, JavaType::Void, JavaLog::SDK);
}

std::string AppUserAndroid::ServerLoginGetUserInfoStatic() {
  return JavaCall::Call(AndroidClass::GameActHelper(), "serverLoginGetUserInfoStatic", {}, JavaType::String, JavaLog::SDK).AsString();
}

void AppUserAndroid::SetUserPropertyStatic(const std::string& ekey, const std::string& evalue) {
  JavaCall::Call(AndroidClass::GameActHelper(), "setUserPropertyStatic", {{"ekey", JavaValue::String(ekey)}, {"evalue", JavaValue::String(evalue)}}, JavaType::Void, JavaLog::SDK);
}

}  // namespace ZanthSDK
