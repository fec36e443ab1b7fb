/*
 * Answers the ad side's questions about the running game by reading the game's singletons at the
 * moment of the call, and passes a few commands back to them. The class has no fields, so nothing
 * here can go stale. Hub, Process and Cups turn a singleton that does not exist into null, and the
 * methods built on them then return a neutral value or do nothing, which lets the ad side ask
 * before a level is up. The reward pop-ups go through the UI module and fall back to paying the
 * coins directly.
 */
#include "game/ads/services/LiveAdGame.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/ads/services/AdSdk.h"
#include "game/board/control/AdjustToolMono.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/SpecialLevelModeBase.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
LevelControl* Hub() { return LevelControl::HasInstance() ? LevelControl::I() : nullptr; }
ProcessControl* Process() { return ProcessControl::HasInstance() ? ProcessControl::I() : nullptr; }
// Also null while CupCtrl exists without an item control. The pointer is borrowed from CupCtrl, so
// use it within the call and do not store it.
CupItemControl* Cups() { return CupCtrl::HasInstance() ? CupCtrl::Instance().itemControl.get() : nullptr; }
}  // namespace

// Finds the row in one of two ways. With a process control, GetIsOpenOnline returns the override
// text and can hand out the row through r; without one, the row comes from the configuration table
// and the text stays empty. When no row is found, `row` is left as the caller passed it, so the
// caller should pass an empty optional.
std::string LiveAdGame::OnlineOverride(int id, std::optional<AdOnlineRow>& row) {
  const OnlineValueConfig* r = nullptr;
  std::string over;
  if (auto* p = Process()) {
    over = p->GetIsOpenOnline(id, &r);
  } else {
    r = ConfigMgr::Instance().dicOnlineValue.Find(id);
  }
  if (r) row = AdOnlineRow{r->ID, r->OnlineKey, r->defaultValue, r->isOpenOnline01, r->isOpenOnline02};
  return over;
}

// Gives an empty text while there is no app info manager, so callers need a default of their own.
std::string LiveAdGame::SdkOnlineValue(const std::string& key) {
  auto* app = ZanthSDK::AppInfoManager::Instance;
  return app ? app->GetOnlineConfigParams(key) : std::string();
}

int LiveAdGame::CurLevelIndex() { return Hub() ? Hub()->CurLevelIndex() : 0; }
int LiveAdGame::CurMaxLevelIndex() { return Hub() ? Hub()->CurMaxLevelIndex() : 0; }
int LiveAdGame::CurModelLevelIndex() { return Hub() ? Hub()->CurModelLevelIndex() : 0; }
// After a pass the number comes from the record of that pass, before it from the current level. If
// lastPass().level is 12, the answer is 12 whatever the current index says by then.
int LiveAdGame::PassedModelLevelIndex() {
  auto* h = Hub();
  if (!h) return 0;
  return h->PassedThisLevel() ? h->lastPass().level : h->CurModelLevelIndex();
}
int LiveAdGame::CurStep() { return Hub() ? Hub()->curStep : 0; }
int LiveAdGame::CountedPours() { return Hub() ? Hub()->step_NoItemNum : 0; }
// Writes the same hub counter that CountedPours reads. Without a hub the number is lost and
// CountedPours keeps answering 0.
void LiveAdGame::SetCountedPours(int n) {
  if (auto* h = Hub()) h->step_NoItemNum = n;
}
// False also covers the time without a level hub, so it does not prove that a special mode is
// running.
bool LiveAdGame::IsNormalModel() { return Hub() && Hub()->CurLevelModelType() == LevelModelType::NormalModel; }

// The endless factory answers for the kind the switches chose (none while endless play is off).
bool LiveAdGame::EndlessInMode() { return EndlessLevelFactory::Instance().isInModelState(); }
int LiveAdGame::EndlessType() { return EndlessLevelFactory::Instance().curEndlessType(); }
int LiveAdGame::EndlessComCupNum() { return EndlessLevelFactory::Instance().CulComCupNum(); }

int LiveAdGame::CurComFillCup() { return Cups() ? Cups()->GetCurComFillCup() : 0; }
// Both the board control and its loader must exist. A 0 can therefore also mean that no loader is
// there yet.
int LiveAdGame::CurNeedComCups() {
  return CupCtrl::HasInstance() && CupCtrl::Instance().levelLoader ? CupCtrl::Instance().levelLoader->curNeedComCups : 0;
}
void LiveAdGame::PauseAllWaterAudio(bool stop) {
  if (auto* c = Cups()) c->PauseAllWaterAudio(stop);
}
void LiveAdGame::ContinueAllWaterAudio() {
  if (auto* c = Cups()) c->ContinueAllWaterAudio();
}

// The order of the tests matters: guideBusy is a hook that may be unset, so it is called only
// after the control and the hook are known to exist.
bool LiveAdGame::IsGuideAniming() {
  return MainFunUICtrl::HasInstance() && MainFunUICtrl::Instance().guideBusy && MainFunUICtrl::Instance().guideBusy();
}
bool LiveAdGame::CheckIsShowPro() { return MainFunUICtrl::HasInstance() && MainFunUICtrl::Instance().CheckIsShowPro(); }
void LiveAdGame::ShowComCupPro(int completed) {
  if (MainFunUICtrl::HasInstance()) MainFunUICtrl::Instance().ShowComCupPro(completed);
}

// Goes straight to Instance(), without the HasInstance test of ShowComCupPro, so the settings are
// never skipped silently.
void LiveAdGame::SharePlayScreenSettings(bool tubeCountOpen, int need, bool restartInsert) {
  auto& ctrl = MainFunUICtrl::Instance();
  ctrl.comCupPro.isOpen = tubeCountOpen;
  ctrl.comCupPro.needInlvComCupNum = need;
  ctrl.switches.isOpenRestartInsertAD = restartInsert;
}

// The completed-tube reward pop-ups of the level screens: they pause the
// level, ask for the keyed interstitial and pay the coins themselves.
void LiveAdGame::OpenNComCupRewardUI(const std::string& key, int coins) {
  CLog::AdsLog("NComCupRewardUI:", key, coins);
  OpenRewardScreen("NComCupRewardUI", key, coins);
}
void LiveAdGame::OpenComCupRewardUI(const std::string& key, int coins) {
  CLog::AdsLog("ComCupRewardUI:", key, coins);
  OpenRewardScreen("ComCupRewardUI", key, coins);
}
// The coins must be paid exactly once. With a UI module the opened screen does it, so nothing is
// added here. Without one, 20 coins go straight to the hub through AddCoin(20); if the hub is
// missing too, only the error line remains.
void LiveAdGame::OpenRewardScreen(const char* name, const std::string& key, int coins) {
  auto* ui = UtilityHelper::UIModule();
  if (!ui) {
    CLog::Error(std::string("no UI module: ") + name + " not shown, coins granted");
    if (auto* h = Hub()) h->AddCoin(coins);
    return;
  }
  ui->Open("Tolvane.UI.MainMenu", name, {key, coins});
}

// This and the process questions after it answer false or 0 until the process control exists,
// which looks the same as a real no.
bool LiveAdGame::IsGooglePlatform() { return Process() && Process()->IsGooglePlatform(); }
bool LiveAdGame::IsVideoStickModel() { return Process() && Process()->isVideoStickModel; }
bool LiveAdGame::IsUseApplicationGame() { return Process() && Process()->isUseApplicationGame; }
int LiveAdGame::CurLevelConfigType() { return Process() ? Process()->curLevelConfigType() : 0; }
// Can only raise the flag, never clear it, and the request is lost without a process control.
void LiveAdGame::SetOpenRestartPop() {
  if (auto* p = Process()) p->curProcessData.isOpenRestartPop = true;
}
bool LiveAdGame::EventSystemIsNull() { return AdjustToolMono::EventSystemIsNull(); }
void LiveAdGame::DebugEventSystem() { AdjustToolMono::DebugEventSystem(); }
bool LiveAdGame::IsReleaseVersion() { return GameFramework::GlobalData::IsReleaseVersion(); }

// Copies the configuration field by field. A setting added to AdSettings needs its own line here,
// otherwise the ad side sees only its default. Without a setting configuration the error is logged
// and all fields keep their defaults.
AdSettings LiveAdGame::Settings() {
  AdSettings s;
  const auto* c = ConfigMgr::Instance().settingConfig.get();
  if (!c) {
    CLog::Error("AdControl:SettingConfig为空");
    return s;
  }
  s.InsertAdShowLevel = c->InsertAdShowLevel;
  s.EvaluateShowLevel = c->EvaluateShowLevel;
  s.BannerShowLevel = c->BannerShowLevel;
  s.insertRewardCoin = c->insertRewardCoin;
  s.endlessInsertCoin = c->endlessInsertCoin;
  s.CoinItem = c->CoinItem;
  s.RemoveAD = c->RemoveAD;
  s.Diamond = c->Diamond;
  s.GoldCoin = c->GoldCoin;
  s.RaceLvActivityName = c->RaceLvActivityName;
  s.TresureActivityName = c->TresureActivityName;
  s.NewYearActivityName = c->NewYearActivityName;
  s.ValentineActivityName = c->ValentineActivityName;
  s.ArchiActivityName = c->ArchiActivityName;
  s.ChampionshipName = c->ChampionshipName;
  s.SpecialGiftName = c->SpecialGiftName;
  s.DeadReplayName = c->DeadReplayName;
  s.H5GameGuidance = c->H5GameGuidance;
  s.EnterH5GameByGuide = c->EnterH5GameByGuide;
  s.EnterH5Game = c->EnterH5Game;
  s.TimeLimitedActivityName = c->TimeLimitedActivityName;
  return s;
}

void LiveAdGame::PauseGame(bool pause) { GameFramework::GameFrameEntry::PauseGame(pause, true); }
bool LiveAdGame::IsPauseGame() { return GameFramework::GameFrameEntry::IsPauseGame(); }

bool LiveAdGame::ReleasePlatformIsAndroid() {
  return Process() && Process()->platform == GameFramework::EReleasePlatform::RPAndroid;
}
std::string LiveAdGame::PrefString(const std::string& key) { return GameFramework::UserDataPrefs::GetString(key, ""); }
// With 0 as the default, a key that was never saved looks the same as a saved 0.
int LiveAdGame::PrefInt(const std::string& key) { return GameFramework::UserDataPrefs::GetInt(key, 0); }
std::string LiveAdGame::MineAppName() { return GameFramework::GlobalData::MineAppName; }
// Without the app info manager both parts are 0, so check for that pair before using it as a
// channel.
std::pair<int, int> LiveAdGame::AppChannel() {
  auto* app = ZanthSDK::AppInfoManager::Instance;
  return app ? app->GetAppChannel_Override() : std::pair<int, int>{0, 0};
}
int LiveAdGame::LocaleCountryCode() {
  auto* app = ZanthSDK::AppInfoManager::Instance;
  return app ? app->GetLocaleCountryCode() : 0;
}
void LiveAdGame::PlayAudio(int audioId) { AudioCtrl::Instance().PlayAudio(audioId); }
// The fallback is 1.0 and not 0 because this is a ratio: as a factor, 1.0 leaves a speed unchanged
// while 0 would stop it.
float LiveAdGame::CupSpeedRatioBase() { return Process() ? Process()->cupSpeeaRatioBase() : 1.0f; }

int LiveAdGame::ActivityLevelReportIndex(int type) {
  auto* festival = SpecialLevelModeBase::OfActivity(type);
  return festival ? festival->GetLevelReportIndex() : 0;
}
bool LiveAdGame::ActivityIsCom(int type) {
  auto* festival = SpecialLevelModeBase::OfActivity(type);
  return festival && festival->ActivityIsCom();
}

}  // namespace Tolvane
