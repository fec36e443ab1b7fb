#include "game/screens/home/HomeScreens.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeUI.h"
#include "game/screens/home/LoadingUI.h"
#include "game/screens/home/NewSettingUI.h"
#include "game/startup/seams/StartupServices.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

using GameFramework::GameFrameEntry;
using GameFramework::UIModule;

void HomeScreens::RegisterScreens() {
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::LoadingUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::HomeUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::HomeMenuUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::NewSettingUI>();
}

void HomeScreens::Install() {
  RegisterScreens();
  auto& s = StartupServices::Get();
  s.openScreen = [](const std::string& ns, const std::string& cls, const std::vector<std::any>& args) {
    auto* ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui) {
      GameFramework::CLog::Error("UIModule.Open without a UI module: " + ns + "." + cls);
      return;
    }
    GameFramework::CLog::UILog("UIModule.Open: " + ns + "." + cls);
    ui->Open(ns, cls, GameFramework::ArgList(args.begin(), args.end()));
  };
  s.hasUIModule = [] { return GameFrameEntry::HaveModule<UIModule>() != nullptr; };
  s.closeAllScreensNow = [] {
    if (auto* ui = GameFrameEntry::HaveModule<UIModule>()) ui->CloseAllNow();
  };
}

}  // namespace Tolvane
