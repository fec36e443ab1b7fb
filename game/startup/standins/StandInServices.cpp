#include "game/startup/standins/StandInServices.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/CLog.h"
#include "game/foundation/services/AccountServices.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/UserDataKey.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/startup/boot/SdkStartStandIn.h"

namespace Tolvane {

void DesktopWithoutSdkServices::InitSDK() { SdkStartStandIn::InitSDK(); }
void DesktopWithoutSdkServices::ShowToast(const std::string& msg) { GameFramework::CLog::SDKLog("toast: " + msg); }

void DesktopWithoutSdkAppServices::Reportclient_error(int errorId, const std::string& errorMsg) {
  GameFramework::CLog::ReportLog("client error " + std::to_string(errorId) + ": " + errorMsg);
}
void DesktopWithoutSdkAppServices::ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId) {
  GameFramework::CLog::ReportLog("login user id change: [" + preUserId + "] -> [" + userId + "]");
}

void DesktopWithoutSdkAppServices::ReportSaveUserData(const std::string& info) {
  GameFramework::CLog::ReportLog("save user data: " + info);
}

void DesktopWithoutSdkCoreServices::InitSDK() { SdkStartStandIn::InitSDK(); }
void DesktopWithoutSdkCoreServices::AdddStartGameAction(std::function<void(const std::string&)> callback) {
  SdkStartStandIn::AdddStartGameAction(std::move(callback));
}

void DesktopWithoutSdkSettingServices::BindFunctionBtn(SettingSdkFunction function, engine::Button* button) {
  GameFramework::CLog::SDKLog("SDK function " + std::to_string(static_cast<int>(function)) + " closed on the desktop");
  if (button) button->gameObject().SetActive(false);
}
void DesktopWithoutSdkSettingServices::StartSettingStatic(const std::string& pageTitle) {
  GameFramework::CLog::SDKLog("settings page: " + pageTitle);
}
void DesktopWithoutSdkSettingServices::ShowShareApp(int shareType, const std::string& title, const std::string&) {
  GameFramework::CLog::SDKLog("share " + std::to_string(shareType) + ": " + title);
}
void DesktopWithoutSdkSettingServices::JumpToPermissionSettingStatic() {
  GameFramework::CLog::SDKLog("permission settings");
}
void DesktopWithoutSdkSettingServices::DoAccountLoginOffStatic() { GameFramework::CLog::SDKLog("account log-off"); }
void DesktopWithoutSdkSettingServices::DoAccountLoginOffSuccessStatic() {
  GameFramework::CLog::SDKLog("account log-off answered");
}

bool FreshPlayerLevelServices::IsFirstEnterGame() {
  return !GameFramework::UserDataPrefs::HasKey(GameFramework::UserDataKey::SoundGameVolume);
}
void FreshPlayerLevelServices::EnterNormalLevel() { GameFramework::CLog::GameModelLog("NormalLevelControl.EnterModel"); }

void FreshPlayerHomeServices::OpenHomeScreen(const std::string& nameSpace, const std::string& className,
                                             const std::vector<std::any>&) {
  GameFramework::CLog::UILog("UIModule.Open: " + nameSpace + "." + className);
}

namespace {

const NewSkinConfig* First(const std::map<int, const NewSkinConfig*>& rows) {
  return rows.empty() ? nullptr : rows.begin()->second;
}
int CupResIndex() {
  const NewSkinConfig* row = First(ConfigMgr::Instance().cupSkinConfig);
  return row ? row->resIndex : 1;
}
// Soft 0, Dark 1.
int BgAdjustType() {
  const NewSkinConfig* row = First(ConfigMgr::Instance().bgSkinConfig);
  return row ? row->typeParam : 0;
}
std::string SkinPath(const char* prefix, int n) {
  return std::string("SkinImgs/") + prefix + ExtesionMethod::IntToString(n, true) + ".png";
}

}  // namespace

int FreshPlayerSkins::CurUseSkinId() { return CupResIndex(); }
void FreshPlayerSkins::SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) {
  const int adjust = BgAdjustType();
  if (adjust != 0 && adjust != 1) return;
  pictures_.SetSprite(SkinPath("cupFrame_", CupResIndex() + (adjust == 1 ? 100 : 0)), std::move(done));
}
void FreshPlayerSkins::SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) {
  pictures_.SetSprite(SkinPath("cupInside_", CupResIndex()), std::move(done));
}
std::string FreshPlayerSkins::GetCurCapName() { return "cupCap_" + ExtesionMethod::IntToString(CupResIndex(), true); }
float FreshPlayerSkins::GetCupInsideAph() {
  const auto* settings = ConfigMgr::Instance().settingConfig.get();
  const int adjust = BgAdjustType();
  if (!settings || adjust < 0 || adjust >= static_cast<int>(settings->cupInsideAlphs.size())) return 1.0f;
  return static_cast<float>(settings->cupInsideAlphs[static_cast<std::size_t>(adjust)]) / 255.0f;
}
std::string FreshPlayerSkins::RankPlayerName() { return LangSource::Get("PlayerName"); }

void InstallStandInServices() {
  GameFramework::SdkServices().Install(std::make_unique<DesktopWithoutSdkServices>());
  GameFramework::SdkAppServices().Install(std::make_unique<DesktopWithoutSdkAppServices>());
  GameFramework::LangAppInfoServices().Install(std::make_unique<DesktopWithoutSdkLangInfo>());
  // No SDK, so no login: every save writes its local file.
  GameFramework::SaveLoginServices().Install(std::make_unique<GameFramework::NoLoginSaveServices>());
  SdkCoreServices().Install(std::make_unique<DesktopWithoutSdkCoreServices>());
  SdkToolServices().Install(std::make_unique<NoSdkTools>());
  SdkSettingServices().Install(std::make_unique<DesktopWithoutSdkSettingServices>());
  LevelHubServices().Install(std::make_unique<FreshPlayerLevelServices>());
  HomeServices().Install(std::make_unique<FreshPlayerHomeServices>());
  OnlineParamServices().Install(std::make_unique<OfflineParamServices>());
}

}  // namespace Tolvane
