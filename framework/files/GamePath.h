#pragma once
// The writable local folders under "LocalFile/", created on first use, with
// the per-game and per-user data folders. Every path ends in "/".

#include <memory>
#include <optional>
#include <string>

namespace GameFramework {

class GamePath {
 public:
  static GamePath& Instance();

  static constexpr const char* PlatformFolder = "Android";

  const std::string& RootPath() const { return rootPath_; }
  const std::string& LogPath() const { return logPath_; }
  const std::string& UserDataPath() const { return userDataPath_; }
  const std::string& AssetsDataPath() const { return assetsDataPath_; }
  const std::string& StreamingAssetsPath() const { return streamingAssetsPath_; }
  const std::string& MineGameDataBasePath() const { return mineGameDataBasePath_; }
  const std::string& MineGameDataPath() const { return mineGameDataPath_; }
  const std::string& PatchMainfestPath() const { return patchMainfestPath_; }
  const std::string& PatchAseetsPath() const { return patchAseetsPath_; }

  // The one place the save folder is built: "<root><game>/", with the user's
  // folder below it when userId is a safe name. nullopt while the game name
  // cannot name a folder.
  std::optional<std::string> GameDataFolder(const std::string& userId) const;

  void ReshMineGameDataPath();
  void FindMineGamePath();
  void CreateUserFolder(const std::string& userId);
  static std::string GetXcodeIosPath();

 private:
  GamePath();
  static void Ensure(const std::string& folder);

  std::string rootPath_, logPath_, userDataPath_, assetsDataPath_, streamingAssetsPath_;
  std::string mineGameDataBasePath_, mineGameDataPath_, patchMainfestPath_, patchAseetsPath_;
};

}  // namespace GameFramework
