#include "game/startup/StartupRoad.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/GameStartEntry.h"
#include "framework/services/CoreServices.h"
#include "game/startup/GameStart.h"
#include "game/startup/audio/AudioSpecialDeal.h"
#include "game/startup/boot/APPInfo.h"
#include "game/startup/boot/GameFrameworkLoad.h"
#include "game/startup/boot/SdkStartStandIn.h"
#include "game/startup/boot/StartupFoundationServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataKey.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "game/startup/seams/StartupServices.h"
#include "game/startup/boot/StandInModules.h"
#include "game/startup/process/ProcessControl.h"
#include "resources/ResourcesRegistration.h"

namespace Tolvane {

namespace {

void BuildBootScene(engine::Scene&) {
  engine::GameObject::Create("GameFrameworkLoad")->AddComponent<GameFramework::GameFrameworkLoad>();
}

void BuildGameScene(engine::Scene&) {
  auto* go = engine::GameObject::Create("GameStartEntry");
  auto* start = go->AddComponent<GameStart>();
  auto* entry = go->AddComponent<GameFramework::GameStartEntry>();
  entry->gameStart = start;
  entry->AppName = GameFramework::CoreServices::Foundation().MineAppName();
  // The loop-sound sweep lives as long as the start object.
  go->AddComponent<AudioSpecialDeal>();
}

}  // namespace

// The stored settings of the road are the foundation's global data.
void UseStoredSettings() {
  using GameFramework::GlobalData;
  auto& s = StartupServices::Get();
  s.checkNewDay = [] { GlobalData::CheckNewDay(); };
  s.soundVolume = [] { return GlobalData::SoundGameVolume(); };
  s.setSoundVolume = [](float v) { GlobalData::SetSoundGameVolume(v); };
  s.musicVolume = [] { return GlobalData::MusicGameVolume(); };
  s.setMusicVolume = [](float v) { GlobalData::SetMusicGameVolume(v); };
  s.vibration = [] { return GlobalData::Vibration(); };
  s.setVibration = [](int v) { GlobalData::SetVibration(v); };
  // Until the level record keeps its first-entry flag, a player is new while
  // no sound volume has ever been stored; the first-install defaults store one.
  s.isFirstEnterGame = [] { return !GameFramework::UserDataPrefs::HasKey(GameFramework::UserDataKey::SoundGameVolume); };
  s.setFirstEnterGame = [](bool) {};
}

std::string StartupRoad::Install() {
  InstallFoundationServices(std::make_unique<StartupFoundationServices>());
  UseStoredSettings();
  GameFramework::Standin::RegisterStandInModules();
  // The bundle road: version list, bundle manager and loader over the streaming assets.
  GameFramework::RegisterResourceModules();
  SdkStartStandIn::Install();
  ProcessControl::InstallAsConfigSwitches();
  engine::SceneManager::RegisterScene(BootScene, BuildBootScene);
  engine::SceneManager::RegisterScene(GameScene, BuildGameScene);
  engine::SceneManager::AddLoadHook(engine::LoadHook::BeforeSceneLoad, [] { GameFramework::APPInfo::InitializeApp(); });
  return BootScene;
}

}  // namespace Tolvane
