#pragma once
// A folder package started offline on a desktop run, as the resources module
// finds it: <persistent data>/streaming/<platform>/ResPackage.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/ResourcesRegistration.h"
#include "resources/package/LocalFolderPackage.h"
#include "resources/package/YOResourcesModule.h"

namespace testsupport {

inline std::filesystem::path OfflinePackageFolder() {
  const auto folder = std::filesystem::path(engine::Application::persistentDataPath()) / "streaming" /
                      GameFramework::AppSetting::PlatformName() / "ResPackage";
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes the manifest, switches the package pipeline on and starts the
// resources module on it; the package is ready after a few frames. The caller
// switches the pipeline off and resets the package registry when done.
inline GameFramework::YOResourcesModule* StartOfflinePackage(const std::string& manifest) {
  const auto folder = OfflinePackageFolder();
  std::ofstream(folder / "PackageManifest.json") << manifest;
  auto app = engine::Application::Settings();
  app.streamingAssetsPath = folder.parent_path().parent_path().string();
  engine::Application::Configure(app);
  GameFramework::PackageRegistry::Reset();
  GameFramework::RegisterResourceModules();
  GameFramework::AppSetting::SetUseNewRes(true);
  auto* yo = GameFramework::GameFrameEntry::GetModule<GameFramework::YOResourcesModule>();
  GameFramework::GameFrameEntry::Initialize(
      yo, [] {}, {GameFramework::EPlayMode::OfflinePlayMode, GameFramework::TeamType::Team3});
  return yo;
}

}  // namespace testsupport
