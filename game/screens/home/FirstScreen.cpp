#include "game/screens/home/FirstScreen.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/startup/process/ProcessControl.h"
#include "game/startup/seams/StartupServices.h"

namespace Tolvane {

namespace {
constexpr int kHomePage = 2;   // PageType.HomePage
constexpr int kNHomePage = 3;  // NPageType.HomePage
}  // namespace

void FirstScreen::OpenHomeHub() {
  auto& s = StartupServices::Get();
  ProcessControl* pc = ProcessControl::I();
  if (s.nHomeMenuIsOpen())
    s.openScreen(pc->homeMenuUI_NameSpace(), "HomeMenu_StickModelUI", {false, kNHomePage});
  else
    s.openScreen(pc->homeMenuUI_NameSpace(), "HomeMenuUI", {false, kHomePage});
}

void FirstScreen::OpenTitle() {
  auto& s = StartupServices::Get();
  s.openScreen(s.homeUINamespace(), "HomeUI", {true});
}

bool FirstScreen::Open() {
  auto& s = StartupServices::Get();
  ProcessControl* pc = ProcessControl::I();
  const CurProcessData& d = pc->curProcessData;
  const bool newPlayer = s.isFirstEnterGame() && s.isInstallVersion();
  if (newPlayer) s.setFirstEnterGame(false);
  engine::Debug::Log(std::string("GlobalData.Vibration 是否是新用户:") + (newPlayer ? "True" : "False"));
  if (newPlayer) {
    pc->SetVibration(0);
    pc->SetSoundGameVolume(1.0f);
    pc->SetMusicGameVolume(1.0f);
  }
  if (!d.isAddMusicCtrl) pc->SetMusicGameVolume(s.soundVolume());
  if (d.isRemoveHome) {
    if (newPlayer && d.isOpenNewUserFirstEnter)
      s.enterNormalLevel();
    else
      OpenHomeHub();
    return false;
  }
  engine::Debug::Log("显示主UI");
  OpenTitle();
  return true;
}

}  // namespace Tolvane
