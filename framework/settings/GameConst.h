#pragma once
// Constants shared by the framework and the game. The cipher keys live in
// FrameworkSettings (a deployment setting).

namespace GameFramework {

struct GameConst {
  static constexpr const char* UserDataFileName = "UserData.txt";
  static constexpr const char* MineGameMainScene = "MineGameMain";
  static constexpr int ReportIntervalTimes = 30;
  static constexpr const char* GameInfoFileName = "GADConfig";
  static constexpr const char* GPGameAssetsPackName = "_AssetPack";
  static constexpr const char* KeywordEncryption = "buildpackege";
};

}  // namespace GameFramework
