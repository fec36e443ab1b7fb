#include "game/startup/GameStart.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/services/StartFailure.h"
#include "framework/settings/AppSetting.h"
#include "resources/ResourcesInfo.h"
#include "resources/package/PackageText.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/startup/LogicControlList.h"
#include "game/startup/procedures/ProcedureExitGame.h"
#include "game/startup/procedures/ProcedurePreLoad.h"
#include "game/startup/procedures/ProcedureStarGame.h"
#include "game/startup/process/ProcessControl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/PatchServices.h"
#include "game/foundation/services/SdkToolServices.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::GameFrameEntry;
using GameFramework::Procedure::ProcedureManager;

namespace {
constexpr int kReportStyleAll = 2;
}

void GameStart::InitPatchManager() {
  // The loading routine: a loading screen only when the switch asks for one.
  if (ProcessControl::I()->IsHaveLoadingUI) {
    engine::Debug::Log("OpenLoadingUI");
    HomeServices()->OpenHomeScreen("Tolvane.UI", "LoadingUI", {});
  }
  if (!PatchServices()->RunsPatchFlow()) return LoadingUIShow();
  // A build that patches its bundles reads its tables once the flow has
  // adopted what it may: a configuration load under way while the bundle
  // manifest is reloaded over the patch would never end.
  engine::Ref<GameStart> ref(this);
  auto told = std::make_shared<bool>(false);
  PatchServices()->StartPatch([ref, told](PatchEnd end) {
    CLog::Log("patch flow ended: code " + std::to_string(static_cast<int>(end)));
    if (std::exchange(*told, true)) return;
    if (GameStart* start = ref.Get()) start->LoadingUIShow();
  });
}

namespace {
// The tables of the package pipeline, each at its own address.
class PackageConfigSource : public GameFramework::IConfigAssetSource {
 public:
  std::optional<std::string> LoadText(const std::string& name) override {
    return GameFramework::ReadPackageText(GameFramework::PackageConfigTable(name));
  }
};
}  // namespace

void GameStart::InitConfig_newRes() {
  GameFramework::ConfigRead::SetPackageSource(std::make_unique<PackageConfigSource>());
  try {
    ConfigMgr::Instance().Initialize();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    GameFramework::StartFailure::ReportFile(GameFramework::PackageConfigTable("*"), "the package's tables", e.what());
    return;
  }
  InitConfigOver();
}

void GameStart::InitConfig(GameFramework::ResourcesInfo* info) {
  ConfigMgr& mgr = ConfigMgr::Instance();
  // Without its tables the game cannot choose its flow: the start stops here.
  const std::string bundleFile = GameFramework::AppSetting::StreamingAssetsURL() + "data/config" +
                                 GameFramework::AppSetting::ExtName;
  engine::AssetBundle* bundle = info ? info->MyAssetBundle() : nullptr;
  if (!bundle) {
    GameFramework::StartFailure::ReportFile(bundleFile, "the configuration bundle");
    return;
  }
  // The tables are the text assets of the loaded configuration bundle, each
  // named after its row class.
  mgr.SetConfigABRes(std::make_unique<GameFramework::BundleConfigSource>(bundle));
  try {
    mgr.Initialize();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    GameFramework::StartFailure::ReportFile(bundleFile, "the configuration bundle", e.what());
    return;
  }
  InitConfigOver();
}

void GameStart::MnieGameProjectSetting() {
  SdkToolServices()->SetReportStyle(kReportStyleAll);
  engine::Application::SetTargetFrameRate(60);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::Input::SetMultiTouchEnabled(false);
}

void GameStart::RegisterProcedure() {
  GameFrameEntry::GetModule<ProcedureManager>()->Register(
      std::make_unique<ProcedurePreLoad>(), std::make_unique<ProcedureStarGame>(), std::make_unique<ProcedureExitGame>());
}

void GameStart::RegisterLogicCtr() {
  // Caches that would outlive a restart inside one process.
  UtilityHelper::SetUIModule(nullptr);
  LevelHubServices()->ClearExitGameAction();
  LogicControlList::RegisterAll();
}

void GameStart::StartGame() { GameFrameEntry::GetModule<ProcedureManager>()->StartProcedure<ProcedurePreLoad>(); }

}  // namespace Tolvane
