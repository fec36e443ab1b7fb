#include "game/screens/home/HomeScreens.h"

#include <memory>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeUI.h"
#include "game/screens/home/LoadingUI.h"
#include "game/screens/home/NewSettingUI.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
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

namespace {

// The home's own screens open through the UI module.
class HomeScreenServices final : public IHomeServices {
 public:
  bool NHomeMenuIsOpen() override { return false; }  // the alternative home is never in use
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  void OpenHomeScreen(const std::string& ns, const std::string& cls, const std::vector<std::any>& args) override {
    auto* ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui) {
      GameFramework::CLog::Error("UIModule.Open without a UI module: " + ns + "." + cls);
      return;
    }
    GameFramework::CLog::UILog("UIModule.Open: " + ns + "." + cls);
    ui->Open(ns, cls, GameFramework::ArgList(args.begin(), args.end()));
  }
};

}  // namespace

void HomeScreens::Install() {
  RegisterScreens();
  HomeServices().Install(std::make_unique<HomeScreenServices>());
}

}  // namespace Tolvane
