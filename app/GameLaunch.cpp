#include "app/GameLaunch.h"

#include <filesystem>

#include "app/DemoScene.h"
#include "engine/core/SceneManager.h"

#ifdef TOLVANE_APP_GAME
#include "framework/services/StartFailure.h"
#include "framework/settings/AppSetting.h"
#include "game/startup/StartupRoad.h"
#include "platform/DesktopPlatform.h"
#endif
#ifdef TOLVANE_APP_SCREENS
#include "game/screens/home/HomeScreens.h"
#include "game/screens/level/LevelScreens.h"
#include "game/screens/widgets/BannerTest.h"
#endif
#ifdef TOLVANE_APP_SDK
#include "sdk/core/SdkInstall.h"
#endif
#ifdef TOLVANE_APP_ADS
#include "game/ads/AdsInstall.h"
#endif
#ifdef TOLVANE_APP_META
#include "game/meta/MetaInstall.h"
#endif

#ifndef TOLVANE_DEFAULT_CONTENT
#define TOLVANE_DEFAULT_CONTENT ""
#endif
#ifndef TOLVANE_SOURCE_CONTENT
#define TOLVANE_SOURCE_CONTENT ""
#endif

namespace tolvane_app {

std::string DefaultContentFolder() { return TOLVANE_DEFAULT_CONTENT; }
std::string SourceContentFolder() { return TOLVANE_SOURCE_CONTENT; }

std::string PlatformContentRoot(const std::string& content, bool given) {
  std::error_code ec;
  if (given || std::filesystem::exists(content + "/platform/desktop-java.json", ec)) return content;
  return TOLVANE_SOURCE_CONTENT;
}

std::string InstallGame(bool demo) {
  (void)demo;
#ifdef TOLVANE_APP_GAME
  if (demo) {
    RegisterDemoScene();
    return kDemoScene;
  }
  // The game's road: the load hook, the boot scene waiting for the platform's
  // start-game message, then "MineGameMain".
  std::string boot = Tolvane::StartupRoad::Install();
#ifdef TOLVANE_APP_SCREENS
  Tolvane::LevelScreens::Install();
#endif
#ifdef TOLVANE_APP_SDK
  ZanthSDK::SdkInstall::Install();
#endif
#ifdef TOLVANE_APP_SCREENS
  Tolvane::HomeScreens::Install();
  Tolvane::RegisterScreenWidgetTypes();
#endif
#ifdef TOLVANE_APP_ADS
  Tolvane::AdsInstall::Install();
#endif
#ifdef TOLVANE_APP_META
  Tolvane::MetaInstall::Install();
#endif
  if (engine::SceneManager::CanLoad(boot)) return boot;
#endif
  RegisterDemoScene();
  return kDemoScene;
}

void LaunchGame(const std::string& platformRoot, bool demo, int flow) {
  std::string startScene = InstallGame(demo);
#ifdef TOLVANE_APP_GAME
  GameFramework::AppSetting::SetProcessFlow(flow);
  // The desktop Java layer sends the start-game message naming the game.
  if (!demo) platform::DesktopPlatform::Start(platformRoot);
#else
  (void)platformRoot;
#endif
  engine::SceneManager::LoadScene(startScene);
}

bool StartFailed() {
#ifdef TOLVANE_APP_GAME
  return GameFramework::StartFailure::Failed();
#else
  return false;
#endif
}

std::string StartFailureMessage() {
#ifdef TOLVANE_APP_GAME
  return GameFramework::StartFailure::Message();
#else
  return {};
#endif
}

int StartFailureExitCode() {
#ifdef TOLVANE_APP_GAME
  return GameFramework::StartFailure::ExitCode();
#else
  return 3;
#endif
}

}  // namespace tolvane_app
