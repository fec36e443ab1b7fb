/*
 * Runs the boot scene from its first frame to the load of "MineGameMain". Start registers a
 * start-game callback, shuts the framework down and then goes one of three ways: to the game menu,
 * straight into StartModules when a game is already named, or into waiting for or asking for a
 * game. StartModules fills moduleQueue, and Update takes it from there, one module at a time.
 * Update and the completion callbacks speak only through isInitialisingModules and moduleInitDone.
 */
#include "game/startup/boot/GameFrameworkLoad.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/services/SdkToolServices.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIResourceRoad.h"

namespace GameFramework {

namespace {
constexpr const char* kNoGame = "-1";
// The flag is static and so outlives each boot scene; the reset gives a test the first entry
// again.
[[maybe_unused]] const bool kReset =
    TestResets::Add("GameFrameworkLoad", [] { GameFrameworkLoad::firstEntry = true; });
}

void GameFrameworkLoad::Awake() {
  if (auto* ui = GameFrameEntry::HaveModule<UIModule>()) ui->CloseAllNow();
}

void GameFrameworkLoad::Start() {
  // The callback can be called after this component is gone, so it holds a Ref and tests it
  // instead of keeping a bare this. The name has to be stored before StartModules, which reads it
  // back from GlobalData.
  engine::Ref<GameFrameworkLoad> self(this);
  Tolvane::SdkCoreServices()->AdddStartGameAction([self](const std::string& appName) {
    GameFrameworkLoad* load = self.Get();
    if (!load) return;  // a boot scene that has gone since
    GlobalData::MineAppName = appName;
    load->StartModules();
  });

  CLog::Log("进入到GameFrameworkLoad场景");
  // Must come before StartModules, which creates modules anew and queues whatever GetAllModule
  // lists.
  GameFrameEntry::Shutdown();

  const std::string appName = GlobalData::MineAppName;
  if (GameFrameEntry::IsGoGameMenu) {
    if (appName == kNoGame) {
      Tolvane::SdkToolServices()->GoUnionGameHomeStatic();
    } else if (!GameFrameEntry::GameMenuSceneName.empty()) {
      engine::SceneManager::LoadScene(GameFrameEntry::GameMenuSceneName);
    } else {
      CLog::Error("游戏菜单场景是空的");
    }
    return;
  }
  if (appName != kNoGame) {
    StartModules();
    return;
  }
  // Only the first entry waits in silence; a later one without a game name asks the platform to
  // show the game.
  if (firstEntry) {
    firstEntry = false;  // wait for the start-game message
  } else {
    Tolvane::SdkToolServices()->ShowUnionGameStatic(GlobalData::EngineType, GlobalData::GameName);
  }
}

void GameFrameworkLoad::StartModules() {
  isInitialisingModules = false;
  const std::string appName = GlobalData::MineAppName;
  // On refusal isInitialisingModules is still false, so Update stays idle and no module is
  // created.
  if (!AppSetting::SetMineGameName(appName)) {
    // An app name that cannot name a folder starts nothing.
    CLog::Error("GameFrameworkLoad: refused app name " + appName);
    return;
  }
  GameFrameEntry::GetModule("VersionMondule");
  // The package pipeline takes the place of the two bundle modules.
  if (!AppSetting::UseNewRes()) {
    GameFrameEntry::GetModule("AssetbundleModule");
    GameFrameEntry::GetModule("ResourcesModule");
  }
  // Screens, atlases and sprites come over the bundle road; the language tables
  // from the configuration bundle once it is loaded.
  InstallResourceRoadForUI();
  InstallConfigBundleLangTables();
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
  // Cleared before InitNext, since a module may complete inside that call; clearing it afterwards
  // would lose the completion and halt the queue. With three modules that complete at once,
  // StartModules initialises the first, two updates the others, and the third update finds the
  // queue empty and loads the game scene.
  moduleInitDone = false;
  if (moduleQueue.empty()) {
    isInitialisingModules = false;
    CLog::Log("模块Initialize完成");
    GameFrameEntry::Start();
    engine::SceneManager::LoadScene("MineGameMain");
    GameFrameEntry::ResourcesModuleUpdate(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    return;
  }
  InitNext();
}

}  // namespace GameFramework
