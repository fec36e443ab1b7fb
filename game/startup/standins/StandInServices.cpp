/*
 * Answers SDK calls on a desktop by writing a log line, returning a fixed value or passing the
 * call to the start-up receiver. InstallStandInServices puts one object into each service slot,
 * and game code then reaches them through those slots. Each method first runs its object's note,
 * so the log shows which groups of SDK answers a run really used.
 */
#include "game/startup/standins/StandInServices.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/CLog.h"
#include "game/foundation/services/AccountServices.h"
#include "game/startup/boot/SdkStartStandIn.h"

namespace Tolvane {

// The flag belongs to the object, not to the text, so each service logs its line once however many
// of its methods are called. what_ is kept as a bare pointer and must outlive the note; the string
// literals passed in the header do.
void DesktopAnswerNote::operator()() {
  if (said_) return;
  said_ = true;
  GameFramework::CLog::SDKLog(std::string("desktop without the SDK: ") + what_ + " answer");
}

void DesktopWithoutSdkServices::InitSDK() {
  note_();
  // The core service's InitSDK ends in this same call, so both routes reach one receiver.
  SdkStartStandIn::InitSDK();
}
void DesktopWithoutSdkServices::ShowToast(const std::string& msg) {
  note_();
  GameFramework::CLog::SDKLog("toast: " + msg);
}

void DesktopWithoutSdkAppServices::Reportclient_error(int errorId, const std::string& errorMsg) {
  note_();
  GameFramework::CLog::ReportLog("client error " + std::to_string(errorId) + ": " + errorMsg);
}
void DesktopWithoutSdkAppServices::ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId) {
  note_();
  GameFramework::CLog::ReportLog("login user id change: [" + preUserId + "] -> [" + userId + "]");
}

void DesktopWithoutSdkAppServices::ReportSaveUserData(const std::string& info) {
  note_();
  GameFramework::CLog::ReportLog("save user data: " + info);
}

void DesktopWithoutSdkCoreServices::InitSDK() {
  note_();
  SdkStartStandIn::InitSDK();
}
void DesktopWithoutSdkCoreServices::AdddStartGameAction(std::function<void(const std::string&)> callback) {
  note_();
  // The callback is handed on rather than kept here, so whether and when it runs is up to
  // SdkStartStandIn.
  SdkStartStandIn::AdddStartGameAction(std::move(callback));
}

void DesktopWithoutSdkSettingServices::BindFunctionBtn(SettingSdkFunction function, engine::Button* button) {
  note_();
  GameFramework::CLog::SDKLog("SDK function " + std::to_string(static_cast<int>(function)) + " closed on the desktop");
  // Deactivating the game object hides the whole button, not just its click. A null button is
  // accepted: the request is logged and nothing is hidden.
  if (button) button->gameObject().SetActive(false);
}
void DesktopWithoutSdkSettingServices::StartSettingStatic(const std::string& pageTitle) {
  note_();
  GameFramework::CLog::SDKLog("settings page: " + pageTitle);
}
// The third argument, the share content, is left unnamed because only the type and title are
// logged.
void DesktopWithoutSdkSettingServices::ShowShareApp(int shareType, const std::string& title, const std::string&) {
  note_();
  GameFramework::CLog::SDKLog("share " + std::to_string(shareType) + ": " + title);
}
void DesktopWithoutSdkSettingServices::JumpToPermissionSettingStatic() {
  note_();
  GameFramework::CLog::SDKLog("permission settings");
}
void DesktopWithoutSdkSettingServices::DoAccountLoginOffStatic() {
  note_();
  GameFramework::CLog::SDKLog("account log-off");
}
void DesktopWithoutSdkSettingServices::DoAccountLoginOffSuccessStatic() {
  note_();
  GameFramework::CLog::SDKLog("account log-off answered");
}

void InstallStandInServices() {
  // Each slot receives its own object through a unique_ptr, so the slot owns it and no note is
  // shared between services.
  GameFramework::SdkServices().Install(std::make_unique<DesktopWithoutSdkServices>());
  GameFramework::SdkAppServices().Install(std::make_unique<DesktopWithoutSdkAppServices>());
  GameFramework::LangAppInfoServices().Install(std::make_unique<DesktopWithoutSdkLangInfo>());
  // No SDK, so no login: every save writes its local file.
  GameFramework::SaveLoginServices().Install(std::make_unique<GameFramework::NoLoginSaveServices>());
  SdkCoreServices().Install(std::make_unique<DesktopWithoutSdkCoreServices>());
  SdkToolServices().Install(std::make_unique<NoSdkTools>());
  SdkSettingServices().Install(std::make_unique<DesktopWithoutSdkSettingServices>());
}

}  // namespace Tolvane
