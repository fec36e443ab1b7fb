/*
 * Builds the local folder paths once, when the singleton is first asked for, and creates the base
 * folders on disk at that point. The constructor picks the base by platform and leaves the
 * per-game paths empty. FindMineGamePath must run before those are used: it fills them from the
 * current game name and login user and creates their folders. ReshMineGameDataPath recomputes just
 * the two save paths and creates nothing.
 */
#include "framework/files/GamePath.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "framework/settings/AppSetting.h"
#include "framework/services/FoundationServices.h"
#include "framework/files/SafeName.h"
#include "framework/logging/UtilLog.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
std::unique_ptr<GamePath>& Holder() {
  static std::unique_ptr<GamePath> p;
  // Registered once, on the first call. Running it destroys the instance, so references from
  // Instance() dangle and the next call reads platform and paths again.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("GamePath", [] { Holder().reset(); });
  return p;
}
}  // namespace

GamePath& GamePath::Instance() {
  if (!Holder()) Holder().reset(new GamePath());
  return *Holder();
}

void GamePath::Ensure(const std::string& folder) {
  if (!folder.empty() && !std::filesystem::is_directory(folder)) std::filesystem::create_directories(folder);
}

GamePath::GamePath() {
  using engine::Application;
  using engine::RuntimePlatform;
  RuntimePlatform p = Application::platform();
  std::string dataPath = AppSetting::EngineDataPath();
  std::string base;
  if (p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer) {
    base = Application::persistentDataPath() + "/";
  } else {
    // The slash is kept: "/opt/game/Game_Data" gives "/opt/game/". Without a slash the base is
    // empty and the folders are relative to the working directory.
    size_t cut = dataPath.rfind('/');
    base = cut == std::string::npos ? std::string() : dataPath.substr(0, cut + 1);
  }
  rootPath_ = base + "LocalFile/";
  logPath_ = rootPath_ + "Log/";
  userDataPath_ = rootPath_ + "UserData/";
  assetsDataPath_ = rootPath_ + "AssetsData/";
  switch (p) {
    case RuntimePlatform::Android: streamingAssetsPath_ = "jar:file://" + dataPath + "!/assets"; break;
    case RuntimePlatform::IPhonePlayer: streamingAssetsPath_ = "file://" + dataPath + "/Raw"; break;
    case RuntimePlatform::OSXPlayer: streamingAssetsPath_ = dataPath + "/StreamingAssets"; break;
    case RuntimePlatform::WindowsPlayer: streamingAssetsPath_ = "file://" + Application::streamingAssetsPath(); break;
    default: streamingAssetsPath_ = Application::streamingAssetsPath(); break;
  }
  Ensure(rootPath_);
  Ensure(logPath_);
  Ensure(userDataPath_);
  Ensure(assetsDataPath_);
}

std::optional<std::string> GamePath::GameDataFolder(const std::string& userId) const {
  const std::string& game = AppSetting::MineGameName();
  if (game == "." || !SafeName::IsSafe(game)) return std::nullopt;
  std::string folder = rootPath_ + game + "/";
  // An empty id or "." is skipped silently, while one such as "a/b" is logged by Check; either way
  // the caller gets the game folder.
  if (!userId.empty() && userId != "." && SafeName::Check(userId, "login user id")) folder += userId + "/";
  return folder;
}

void GamePath::ReshMineGameDataPath() {
  mineGameDataBasePath_ = GameDataFolder("").value_or(rootPath_);
  mineGameDataPath_ = GameDataFolder(FoundationServices()->LoginUserID()).value_or(rootPath_);
}

void GamePath::FindMineGamePath() {
  ReshMineGameDataPath();
  Ensure(mineGameDataPath_);
  Ensure(mineGameDataBasePath_);
  patchMainfestPath_ = assetsDataPath_ + AppSetting::MineGameName() + "/";
  patchAseetsPath_ = assetsDataPath_ + AppSetting::MineGameName() + "/Data/";
  Ensure(patchMainfestPath_);
  Ensure(patchAseetsPath_);
}

void GamePath::CreateUserFolder(const std::string& userId) {
  if (userId.empty()) {
    UtilLog::FrameworkLog("创建用户文件夹失败，用户ID为空");
    return;
  }
  // Stops here because GameDataFolder drops a refused id and would return the game folder, which
  // would then be created instead.
  if (!SafeName::Check(userId, "login user id")) return;
  if (auto folder = GameDataFolder(userId)) Ensure(*folder);
}

std::string GamePath::GetXcodeIosPath() {
  UtilLog::Warning("当前平台不是IOS，此方法返回null");
  return "";
}

}  // namespace GameFramework
