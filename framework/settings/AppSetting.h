#pragma once
// The application's build and run settings, and the paths and URLs of the
// read-only streaming assets that ship with the app.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/settings/ProjectSetting.h"

namespace GameFramework {

enum class EReleasePlatform { None = 0, RPAndroid = 1, RPGoogle = 2, RPIOS = 3, RPWebGL = 4, RPWebGL_WX = 5, RPWebGL_DY = 6 };
enum class MineGameModel { None = 0, LevelModel = 1, InterminableModel = 2, PVPModel = 3, Customize = 4 };

class AppSetting {
 public:
  static constexpr int BundleOffset = 512;
  static constexpr int GameFrameRate = 60;
  static constexpr const char* ExtName = ".pak3d";
  static constexpr const char* UIAtlasDir = "UIAtlas/";
  static constexpr const char* ConfigBundleDir = "Data/Config/";
  static constexpr const char* FGUIBundleDir = "FGUI/";
  static constexpr const char* ABFiles = "ABFiles.txt";
  static constexpr const char* VersionFile = "Version.txt";
  static constexpr const char* BusinessModuleDir = "Script/UI/";
  static constexpr const char* CommonGameModule = "CommonGameModule";
  static constexpr const char* BundleResDir = "Assets/GameRes/BundleRes/";
  static constexpr const char* BundleArtResDir = "Assets/GameRes/ArtRes/";

  // Plain static settings.
  static inline bool IsPortrait = false;
  static inline bool IsBangs = false;
  static inline float BangsPixel = 0;
  static inline bool isHeightCtrWidthFixedWidth = true;
  static inline int GameId = 0;
  static inline std::string DynamicABFile;
  static inline std::map<std::string, std::string> DynamicABFileList;
  static inline bool IsVersionPackage = false;
  static inline bool IsIgnoreSDK = false;
  static inline std::optional<ProjectSetting> PSetting;
  static inline std::string appBuildTestApkVer;
  static inline std::vector<std::string> BundleArtResFolders = {"Textures", "Prefabs", "Materials", "Model"};
  static inline MineGameModel mineGameModel = MineGameModel::None;
  static inline std::string mineGameModelName = "None";

  static bool UseNewRes();
  static void SetUseNewRes(bool on);
  static EReleasePlatform EPlatformType();
  static void SetEPlatformType(EReleasePlatform p);
  // A release flow chosen on the command line in place of the platform's own (0: none).
  static int ProcessFlow();
  static void SetProcessFlow(int flow);
  // A release platform chosen on the command line in place of the build's own (None: none).
  static EReleasePlatform ReleasePlatformChoice();
  static void SetReleasePlatformChoice(EReleasePlatform p);
  static bool IsReleaseAB();
  static void SetIsReleaseAB(bool on);
  static bool IsSmallPackage();
  static void SetIsSmallPackage(bool on);
  static bool IsGameColletion();
  static void SetIsGameColletion(bool on);
  // The running game's name; derived once from the data path when empty.
  static const std::string& MineGameName();
  // Refused (with a log line) unless [A-Za-z0-9_.-]+ without "..".
  static bool SetMineGameName(const std::string& name);
  // The start-up has named the game (the name is not one derived from the data path).
  static bool IsMineGameNamed();
  // Remote resource storage of the web mini-game mode (FrameworkSettings).
  static std::string Webgl_dy_RemoteURL();

  // The platform folder of the bundles ("Android" unless set).
  static const std::string& PlatformName();
  static void SetPlatformName(const std::string& name);
  // The engine's data path (the app's install folder); by default a folder
  // inside the persistent data path, so local files stay writable.
  static std::string EngineDataPath();
  static void SetEngineDataPath(const std::string& path);

  static bool IsXYXNativeMode();
  static bool IsDYResMode_Web();
  static std::string StreamingAssetsPath();
  static std::string StreamingAssetsURL();
  static std::string ABStreamingAssetsPath() { return StreamingAssetsURL(); }
  static std::string PersistentDataPath();
  static std::string PersistentDataURL();
  static std::string DataPath();
  static std::string ExportResBaseDir();

  // Loads "ProjectSetting.json" from the engine's streaming assets once.
  static engine::Routine LoadProjectSetting();
  static bool ProjectSettingLoaded();
};

}  // namespace GameFramework
