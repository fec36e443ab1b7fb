#pragma once
// What the ad side reads of the game around it: online-parameter rows and the
// SDK's values, the level hub, the board, the level screens, the process
// switches and the setting table. The live answers come from those owners
// (LiveAdGame); tests put a scripted game in their place.

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tolvane {

struct AdOnlineRow {
  int ID = 0;
  std::string OnlineKey, defaultValue, isOpenOnline01, isOpenOnline02;
};

// The setting-table columns the ad control copies at its start.
struct AdSettings {
  int InsertAdShowLevel = 0, EvaluateShowLevel = 0, BannerShowLevel = 0;
  int insertRewardCoin = 0, endlessInsertCoin = 0;
  int CoinItem = 0, RemoveAD = 6, Diamond = 1000, GoldCoin = 1001;
  std::string RaceLvActivityName, TresureActivityName, NewYearActivityName, ValentineActivityName,
      ArchiActivityName, ChampionshipName, SpecialGiftName, DeadReplayName, H5GameGuidance, EnterH5GameByGuide,
      EnterH5Game, TimeLimitedActivityName;
};

class IAdGame {
 public:
  virtual ~IAdGame() = default;

  // Online parameters: the row of an id and the process override text (empty
  // when none), and the SDK's value of a key.
  virtual std::string OnlineOverride(int id, std::optional<AdOnlineRow>& row) = 0;
  virtual std::string SdkOnlineValue(const std::string& key) = 0;

  // Level hub.
  virtual int CurLevelIndex() = 0;
  virtual int CurMaxLevelIndex() = 0;
  virtual int CurModelLevelIndex() = 0;
  // The level a completion reports: the one just passed, since the hub has
  // moved its index on by the time the settle screen reports it.
  virtual int PassedModelLevelIndex() = 0;
  virtual int CurStep() = 0;
  // Pours accepted while the hint booster is not in use (step_NoItemNum).
  virtual int CountedPours() = 0;
  virtual void SetCountedPours(int n) = 0;
  virtual bool IsNormalModel() = 0;
  // Endless play: in its mode, the kind (2 = no limit) and the run's tubes.
  virtual bool EndlessInMode() = 0;
  virtual int EndlessType() = 0;
  virtual int EndlessComCupNum() = 0;

  // Board.
  virtual int CurComFillCup() = 0;
  virtual int CurNeedComCups() = 0;
  virtual void PauseAllWaterAudio(bool stop) = 0;
  virtual void ContinueAllWaterAudio() = 0;

  // Level screens.
  virtual bool IsGuideAniming() = 0;
  virtual bool CheckIsShowPro() = 0;
  virtual void ShowComCupPro(int completed) = 0;
  // What the play screen draws from the parameters: the tube-count bar and
  // whether a restart shows its interstitial.
  virtual void SharePlayScreenSettings(bool tubeCountOpen, int needInlvComCupNum, bool restartInsert) = 0;
  virtual void OpenNComCupRewardUI(const std::string& key, int coins) = 0;
  virtual void OpenComCupRewardUI(const std::string& key, int coins) = 0;

  // Process switches and the framework.
  virtual bool IsGooglePlatform() = 0;
  virtual bool IsVideoStickModel() = 0;
  virtual bool IsUseApplicationGame() = 0;
  virtual int CurLevelConfigType() = 0;
  virtual void SetOpenRestartPop() = 0;
  virtual bool EventSystemIsNull() = 0;
  virtual void DebugEventSystem() = 0;
  virtual bool IsReleaseVersion() = 0;
  virtual AdSettings Settings() = 0;
  virtual void PauseGame(bool pause) = 0;
  virtual bool IsPauseGame() = 0;

  // What the feature parameters check before they fetch.
  virtual bool ReleasePlatformIsAndroid() = 0;
  virtual std::string PrefString(const std::string& key) = 0;
  virtual int PrefInt(const std::string& key) = 0;
  virtual std::string MineAppName() = 0;
  virtual std::pair<int, int> AppChannel() = 0;
  virtual int LocaleCountryCode() = 0;
  virtual float CupSpeedRatioBase() = 0;

  // The special activity level of a kind (ActivityLevelType as stored).
  virtual int ActivityLevelReportIndex(int type) = 0;
  virtual bool ActivityIsCom(int type) = 0;

  // A click sound of the UI audio.
  virtual void PlayAudio(int audioId) = 0;
};

// The game the ad side reads; the live game unless a test set another.
IAdGame& AdGame();
void SetAdGame(std::unique_ptr<IAdGame> game);

}  // namespace Tolvane
