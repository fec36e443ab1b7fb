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
  bool EndlessInMode() override;
  int EndlessType() override;
  int EndlessComCupNum() override;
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
  // The festival mode of the kind; 0 and false while it has not started.
  int ActivityLevelReportIndex(int type) override;
  bool ActivityIsCom(int type) override;
  void PlayAudio(int audioId) override;
 private:
  // Opens a reward screen of the level screens with (key, coins).
  static void OpenRewardScreen(const char* name, const std::string& key, int coins);
};

}  // namespace Tolvane
