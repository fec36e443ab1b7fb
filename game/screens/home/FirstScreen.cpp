/*
 * Chooses what the player sees after loading. Open works out whether this is a new player, applies
 * the starting volumes, then enters the first level, opens the home hub or shows the title,
 * depending on the process data. WarmHomeHub and OpenHomeHub pick the hub by the same test, so the
 * layout loaded ahead is the one opened later as long as that answer holds.
 */
#include "game/screens/home/FirstScreen.h"

#include <string>

#include "engine/core/Debug.h"
#include "resources/ResLoadHelper.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"

namespace Tolvane {

namespace {
constexpr int kHomePage = 2;   // PageType.HomePage
constexpr int kNHomePage = 3;  // NPageType.HomePage
}  // namespace

void FirstScreen::OpenHomeHub() {
  ProcessControl* pc = ProcessControl::I();
  if (HomeServices()->NHomeMenuIsOpen())
    HomeServices()->OpenHomeScreen(pc->homeMenuUI_NameSpace(), "HomeMenu_StickModelUI", {false, kNHomePage});
  else
    HomeServices()->OpenHomeScreen(pc->homeMenuUI_NameSpace(), "HomeMenuUI", {false, kHomePage});
}

void FirstScreen::WarmHomeHub() {
  const std::string ns = ProcessControl::I()->homeMenuUI_NameSpace();
  // Takes the part after the last dot: "A.B.Menu" gives "Menu", hence "UI/Menu/HomeMenuUI". With
  // no dot, npos + 1 wraps to 0 and the whole name is used.
  const std::string folder = ns.substr(ns.rfind('.') + 1);
  const char* hub = HomeServices()->NHomeMenuIsOpen() ? "HomeMenu_StickModelUI" : "HomeMenuUI";
  GameFramework::ResLoadHelper::WarmPrefabOri("UI/" + folder + "/" + hub);
}

void FirstScreen::OpenTitle() {
  HomeServices()->OpenHomeScreen(HomeServices()->GetHomeUINamespace(), "HomeUI", {true});
}

bool FirstScreen::Open() {
  ProcessControl* pc = ProcessControl::I();
  const CurProcessData& d = pc->curProcessData;
  const bool newPlayer = LevelHubServices()->IsFirstEnterGame() && SdkCoreServices()->IsInstallVersion();
  // Cleared after newPlayer is worked out, so this run still counts as the first one.
  if (newPlayer) LevelHubServices()->SetFirstEnterGame(false);
  engine::Debug::Log(std::string("GlobalData.Vibration 是否是新用户:") + (newPlayer ? "True" : "False"));
  if (newPlayer) {
    pc->SetVibration(0);
    pc->SetSoundGameVolume(1.0f);
    pc->SetMusicGameVolume(1.0f);
  }
  // Comes after the new-player block, so without a separate music control the sound volume
  // replaces the 1.0 set there.
  if (!d.isAddMusicCtrl) pc->SetMusicGameVolume(GameFramework::GlobalData::SoundGameVolume());
  if (d.isRemoveHome) {
    if (newPlayer && d.isOpenNewUserFirstEnter)
      LevelHubServices()->EnterNormalLevel();
    else
      OpenHomeHub();
    return false;
  }
  engine::Debug::Log("显示主UI");
  OpenTitle();
  return true;
}

}  // namespace Tolvane
