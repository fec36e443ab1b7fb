#include "game/startup/StartupRoad.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/entry/GameStartEntry.h"
#include "game/foundation/data/GlobalData.h"
#include "game/board/control/AdjustToolMono.h"
#include "game/startup/GameStart.h"
#include "game/foundation/audio/AudioSpecialDeal.h"
#include "game/startup/boot/APPInfo.h"
#include "game/startup/boot/BoardRoad.h"
#include "game/startup/boot/GameFrameworkLoad.h"
#include "game/startup/boot/LevelRoad.h"
#include "game/startup/boot/StartupFoundationServices.h"
#include "game/startup/boot/StandInModules.h"
#include "game/startup/standins/StandInServices.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/core/RectTransform.h"
#include "ui/core/ScreenFitting.h"
#include "ui/install/UIFrameworkTypes.h"
#include "ui/install/UiModuleServices.h"
#include "ui/lang/LangComponents.h"
#include "game/startup/process/ProcessControl.h"
#include "resources/ResourcesRegistration.h"

namespace Tolvane {

namespace {

void BuildBootScene(engine::Scene&) {
  engine::GameObject::Create("GameFrameworkLoad")->AddComponent<GameFramework::GameFrameworkLoad>();
}

// The scene's UI canvas, which the UI module finds by its tag, with its camera
// and the event system that turns taps into clicks.
void BuildUiCanvas() {
  auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("GFUICanvas");
  canvas->SetTag("GFUICanvas");
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {720, 1280};
  // Width or height match by the screen's shape; the UI root's column reads it.
  canvas->AddComponent<GameFramework::CanvasAdaptive>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  // The UI camera sees the design's 1280 units of height at 100 a world unit,
  // grown on screens taller than the design to the canvas's height there.
  auto* uiCamera = engine::GameObject::Create("UICamera", &canvas->transform())->AddComponent<engine::Camera>();
  uiCamera->orthographicSize = 6.4f;
  uiCamera->depth = 1;
  uiCamera->gameObject().AddComponent<GameFramework::CameraAdjust>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// The world's camera: world sprites at 100 pixels a unit, 7.2 units of width
// kept in view on screens narrower than the design.
void BuildMainCamera() {
  auto* go = engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = 6.4f;
  camera->depth = -1;
  go->AddComponent<GameFramework::ScreenFitCamera>();
}

void BuildGameScene(engine::Scene&) {
  BuildMainCamera();
  BuildUiCanvas();
  auto* go = engine::GameObject::Create("GameStartEntry");
  auto* start = go->AddComponent<GameStart>();
  auto* entry = go->AddComponent<GameFramework::GameStartEntry>();
  entry->gameStart = start;
  entry->AppName = GameFramework::GlobalData::MineAppName;
  // The platform's number for this game (valid ids lie in 3000..5000).
  entry->gameId = 3100;
  // The loop-sound sweep lives as long as the start object.
  go->AddComponent<AudioSpecialDeal>();
  // The scene's tuning tool, which the ad control asks about the event system. Its
  // fonts stay unset: the shipped texts draw with the font library's default faces.
  engine::GameObject::Create("AdjustToolMono")->AddComponent<AdjustToolMono>();
}

}  // namespace

std::string StartupRoad::Install() {
  InstallFoundationServices(std::make_unique<StartupFoundationServices>());
  GameFramework::Standin::RegisterStandInModules();
  // The UI framework's own modules (registered last, they take the UI and
  // language roles from the stand-ins) and its services.
  GameFramework::RegisterUIFrameworkTypes();
  GameFramework::InstallUiServices();
  // The bundle road: version list, bundle manager and loader over the streaming assets.
  GameFramework::RegisterResourceModules();
  // The SDK's desktop answers, until the SDK layer installs its own.
  InstallStandInServices();
  // Level control: its records, logic controls and level tables.
  InstallLevelControl();
  // The board's neighbours: level control, the UI module, the first skin.
  InstallBoardRoad();
  ProcessControl::InstallAsConfigSwitches();
  GameFramework::ApplicationLang::isUseApplicationGame = [] { return ProcessControl::I()->isUseApplicationGame; };
  engine::SceneManager::RegisterScene(BootScene, BuildBootScene);
  engine::SceneManager::RegisterScene(GameScene, BuildGameScene);
  engine::SceneManager::AddLoadHook(engine::LoadHook::BeforeSceneLoad, [] { GameFramework::APPInfo::InitializeApp(); });
  return BootScene;
}

}  // namespace Tolvane
