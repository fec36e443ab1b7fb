#pragma once
// The ad side's view of the running game: the configuration tables, the
// process control, the SDK's app information, the level hub, the board and
// the play screen's logic.

#include "game/ads/services/AdGame.h"

namespace Tolvane {

class LiveAdGame final : public IAdGame {
 public:
  std::string OnlineOverride(int id, std::optional<AdOnlineRow>& row) override;
  std::string SdkOnlineValue(const std::string& key) override;
  int CurLevelIndex() override;
  int CurMaxLevelIndex() override;
  int CurModelLevelIndex() override;
  int PassedModelLevelIndex() override;
  int CurStep() override;
  int CountedPours() override;
  void SetCountedPours(int n) override;
  bool IsNormalModel() override;
  // No endless factory in this game yet: never in endless play.
  bool EndlessInMode() override { return false; }
  int EndlessType() override { return 0; }
  int EndlessComCupNum() override { return 0; }
  int CurComFillCup() override;
  int CurNeedComCups() override;
  void PauseAllWaterAudio(bool stop) override;
  void ContinueAllWaterAudio() override;
  bool IsGuideAniming() override;
  bool CheckIsShowPro() override;
  void ShowComCupPro(int completed) override;
  void SharePlayScreenSettings(bool tubeCountOpen, int needInlvComCupNum, bool restartInsert) override;
  void OpenNComCupRewardUI(const std::string& key, int coins) override;
  void OpenComCupRewardUI(const std::string& key, int coins) override;
  bool IsGooglePlatform() override;
  bool IsVideoStickModel() override;
  bool IsUseApplicationGame() override;
  int CurLevelConfigType() override;
  void SetOpenRestartPop() override;
  bool EventSystemIsNull() override;
  void DebugEventSystem() override;
  bool IsReleaseVersion() override;
  AdSettings Settings() override;
  void PauseGame(bool pause) override;
  bool IsPauseGame() override;
  bool ReleasePlatformIsAndroid() override;
  std::string PrefString(const std::string& key) override;
  int PrefInt(const std::string& key) override;
  std::string MineAppName() override;
  std::pair<int, int> AppChannel() override;
  int LocaleCountryCode() override;
  float CupSpeedRatioBase() override;
  // No special activity levels in this game yet.
  int ActivityLevelReportIndex(int) override { return 0; }
  bool ActivityIsCom(int) override { return false; }
  void PlayAudio(int audioId) override;
 private:
  // Opens a reward screen of the level screens with (key, coins).
  static void OpenRewardScreen(const char* name, const std::string& key, int coins);
};

}  // namespace Tolvane
