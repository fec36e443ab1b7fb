#include "app/GameLaunch.h"

#include <ctime>
#include <filesystem>
#include <memory>

#include "app/DemoScene.h"
#include "engine/core/BackgroundJobs.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequestManager.h"
#include "framework/LocalClock.h"
#include "framework/random/RandomHelper.h"
#include "framework/services/StartFailure.h"
#include "framework/settings/AppSetting.h"
#include "game/ads/AdsInstall.h"
#include "game/foundation/services/AccountServices.h"
#include "game/foundation/services/PatchServices.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/level/LevelControlStickLine.h"
#include "game/foundation/util/SingleClass.h"
#include "net/patch/GamePatch.h"
#include "game/meta/MetaInstall.h"
#include "game/meta/activities/ActivitiesOwner.h"
#include "game/meta/puzzles/PuzzlesOwner.h"
#include "game/meta/ranks/RankedSkins.h"
#include "game/meta/rewards/TaskRewards.h"
#include "game/meta/skins/SkinInstall.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeScreens.h"
#include "game/screens/level/LevelScreens.h"
#include "game/screens/widgets/BannerTest.h"
#include "debug/DebugInstall.h"
#include "game/startup/StartupRoad.h"
#include "game/startup/standins/StandInServices.h"
#include "net/NetInstall.h"
#include "net/servertime/ServerTimeTools.h"
#include "platform/DesktopPlatform.h"
#include "sdk/install/SdkInstall.h"
#include "ui/core/UtilityHelper.h"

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

namespace {

// The owners above the start-up road, one line each, after the road. An owner
// that is not built yet is answered by its absent class (No<Owner>); it arrives
// by replacing that line with its own install.
void InstallOwners() {
  Tolvane::LevelScreens::Install();
  Tolvane::StickLineServices().Install(std::make_unique<Tolvane::LevelControlStickLine>());
  ZanthSDK::SdkInstall::Install();
  Tolvane::HomeScreens::Install();
  Tolvane::RegisterScreenWidgetTypes();
  Tolvane::AdsInstall::Install();
  Tolvane::MetaInstall::Install();
  // Skins and ranks, one face: the rank and title answers over the skin holder's.
  Tolvane::SkinInstall::Install();
  Tolvane::RanksInstall::Install(Tolvane::SkinInstall::Answers());
  Tolvane::RewardsInstall::Install();
  Tolvane::ActivitiesInstall::Install();
  Tolvane::PuzzlesInstall::Install();
  // Offline, no account and no cloud copy of the saves; online, the login and the cloud saves.
  // The patch module: runs only with a patch host given (--patch).
  Tolvane::PatchServices().Install(std::make_unique<Tolvane::GamePatch>());
  Tolvane::NetInstall::Install();
  Tolvane::DebugInstall::Install();
}

}  // namespace

void WaitForTransfersEachFrame() {
  engine::FrameLoop::Instance().AddSystem(engine::FramePhase::Input, [] {
    auto& web = engine::WebRequestManager::Instance();
    if (web.ActiveCount() > 0) {
      web.WaitAndPoll(20);
      return;
    }
    // A finished download still goes to the disk and through its check on the
    // workers: its completion arrives a few frames later, in real time too.
    auto& jobs = engine::BackgroundJobs::Instance();
    if (jobs.Pending() > 0) jobs.WaitFinished(20);
  }, -90);
}

void SeedGameDraws(std::uint32_t seed) { GameFramework::RandomHelper::Seed(seed); }

std::string InstallGame(bool demo) {
  if (demo) {
    RegisterDemoScene();
    return kDemoScene;
  }
  // The game's road: the load hook, the boot scene waiting for the platform's
  // start-game message, then "MineGameMain".
  std::string boot = Tolvane::StartupRoad::Install();
  InstallOwners();
  if (engine::SceneManager::CanLoad(boot)) return boot;
  RegisterDemoScene();
  return kDemoScene;
}

void StartClockAt(int year, int month, int day, int hour, int minute, int second) {
  const auto start = GameFramework::LocalDateTime::FromCivil(year, month, day, hour, minute, second);
  GameFramework::LocalClock::SetSource(
      [start] { return start.AddSeconds(static_cast<double>(engine::Time::RealtimeSinceStartup())); });
  std::time_t probe = std::time(nullptr);
  std::tm local{};
  localtime_r(&probe, &local);
  const std::int64_t startUtc = start.ms / 1000 - static_cast<std::int64_t>(local.tm_gmtoff);
  CommonGameModule::ServerTimeTools::DeviceUtcSeconds = [startUtc] {
    return startUtc + static_cast<std::int64_t>(engine::Time::RealtimeSinceStartup());
  };
}

void LaunchGame(const std::string& platformRoot, bool demo, int flow, const std::string& titleLook,
                const std::string& settingsLook) {
  std::string startScene = InstallGame(demo);
  GameFramework::AppSetting::SetProcessFlow(flow);
  Tolvane::HomeScreens::SetTitleLook(titleLook);
  Tolvane::HomeScreens::SetSettingsLook(settingsLook);
  // The desktop Java layer sends the start-game message naming the game.
  if (!demo) {
    auto& layer = platform::DesktopPlatform::Start(platformRoot);
    // As a phone's debug package: only a tester's run is a test build.
    if (Tolvane::DebugInstall::TestModeRequested())
      layer.MergeAnswers({{"*.isDebugVersion", true}}, std::string(Tolvane::DebugInstall::kTestModeVariable) + "=1");
  }
  engine::SceneManager::LoadScene(startScene);
}

void StopGame() { Tolvane::SingleClassExit::AllSingleClassToNull(); }

bool HomeHubShown() {
  auto* ui = Tolvane::UtilityHelper::UIModule();
  auto home = ui ? std::dynamic_pointer_cast<Tolvane::UI::MainMenu::HomeMenuUI>(ui->GetUI("HomeMenuUI")) : nullptr;
  return home && home->IsLoadOver() && home->levelListLoaded();
}

bool TapTitleStart() {
  auto* ui = Tolvane::UtilityHelper::UIModule();
  // Once the hub is open the player waits for it.
  auto title = ui && !ui->GetUI("HomeMenuUI") ? ui->GetUI("HomeUI") : nullptr;
  if (!title || !title->IsLoadOver() || !title->gameObject() || !title->gameObject()->activeInHierarchy()) return false;
  auto* button = title->Get("btnStart");
  auto* rt = button && button->activeInHierarchy() ? dynamic_cast<engine::RectTransform*>(&button->transform()) : nullptr;
  if (!rt) return false;
  const auto c = rt->GetWorldCorners();
  engine::Input::Synthetic().Tap((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
  return true;
}

bool StartFailed() { return GameFramework::StartFailure::Failed(); }

std::string StartFailureMessage() { return GameFramework::StartFailure::Message(); }

int StartFailureExitCode() { return GameFramework::StartFailure::ExitCode(); }

}  // namespace tolvane_app
