#include "game/startup/boot/GameFrameworkLoad.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/CoreServices.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "game/startup/seams/StartupServices.h"
#include "ui/core/UIResourceRoad.h"

namespace GameFramework {

namespace {
constexpr const char* kNoGame = "-1";
}

void GameFrameworkLoad::Awake() {
  auto& s = Tolvane::StartupServices::Get();
  if (s.hasUIModule()) s.closeAllScreensNow();
}

void GameFrameworkLoad::Start() {
  auto& s = Tolvane::StartupServices::Get();
  auto& foundation = CoreServices::Foundation();
  engine::Ref<GameFrameworkLoad> self(this);
  s.addStartGameAction([self](const std::string& appName) {
    GameFrameworkLoad* load = self.Get();
    if (!load) return;  // a boot scene that has gone since
    CoreServices::Foundation().SetMineAppName(appName);
    load->StartModules();
  });

  CLog::Log("进入到GameFrameworkLoad场景");
  GameFrameEntry::Shutdown();

  const std::string appName = foundation.MineAppName();
  if (GameFrameEntry::IsGoGameMenu) {
    if (appName == kNoGame) {
      s.goUnionGameHome();
    } else if (!GameFrameEntry::GameMenuSceneName.empty()) {
      CoreServices::Resources().LoadScene(GameFrameEntry::GameMenuSceneName);
    } else {
      CLog::Error("游戏菜单场景是空的");
    }
    return;
  }
  if (appName != kNoGame) {
    StartModules();
    return;
  }
  if (firstEntry) {
    firstEntry = false;  // wait for the start-game message
  } else {
    s.showUnionGame(GlobalData::EngineType, GlobalData::GameName);
  }
}

void GameFrameworkLoad::StartModules() {
  isInitialisingModules = false;
  const std::string appName = CoreServices::Foundation().MineAppName();
  if (!AppSetting::SetMineGameName(appName)) {
    // An app name that cannot name a folder starts nothing.
    CLog::Error("GameFrameworkLoad: refused app name " + appName);
    return;
  }
  GameFrameEntry::GetModule("VersionMondule");
  GameFrameEntry::GetModule("AssetbundleModule");
  GameFrameEntry::GetModule("ResourcesModule");
  // Screens, atlases and sprites come over the bundle road; the language tables
  // from the configuration bundle once it is loaded.
  InstallResourceRoadForUI();
  InstallLangTableReader(ConfigBundleTableReader(), ConfigBundleLoaded);
  moduleQueue = GameFrameEntry::GetAllModule();
  isInitialisingModules = true;
  moduleInitDone = false;
  InitNext();
}

void GameFrameworkLoad::InitNext() {
  GameFrameModule* module = moduleQueue.front();
  moduleQueue.pop_front();
  engine::Ref<GameFrameworkLoad> self(this);
  GameFrameEntry::Initialize(module, [self] {
    if (GameFrameworkLoad* load = self.Get()) load->moduleInitDone = true;
  });
}

void GameFrameworkLoad::Update() {
  if (!isInitialisingModules || !moduleInitDone) return;
  moduleInitDone = false;
  if (moduleQueue.empty()) {
    isInitialisingModules = false;
    CLog::Log("模块Initialize完成");
    GameFrameEntry::Start();
    CoreServices::Resources().LoadScene("MineGameMain");
    GameFrameEntry::ResourcesModuleUpdate(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    return;
  }
  InitNext();
}

}  // namespace GameFramework
