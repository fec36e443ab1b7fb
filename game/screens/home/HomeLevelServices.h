#pragma once
// What the home's screens and level map ask of the level hub (LevelControl
// and NormalLevelControl): the current and highest reached level, the coin
// balance, the entry into the normal line, the savings pot, the first-try
// passes and each level's difficulty. The home screens install
// HubHomeLevelServices with their start-up; tests put in their own line.

#include <cstdint>

#include "framework/services/Seam.h"

namespace Tolvane {

class IHomeLevelServices {
 public:
  virtual ~IHomeLevelServices() = default;
  virtual int CurLevelIndex() = 0;
  virtual void SetCurLevelIndex(int level) = 0;
  virtual int CurMaxLevelIndex() = 0;
  virtual void SetCurMaxLevelIndex(int level) = 0;
  virtual int CoinNum() = 0;
  // NormalLevelControl.EnterModel
  virtual void EnterNormalModel() = 0;
  // The pour speed of the highest level reached, for the level about to start
  // (the online pour-speed parameter, then CupCtrl.ResetCupPushSpRatio).
  virtual void FixPourSpeed() = 0;
  // The savings pot.
  virtual bool IsUnlockSavePort() = 0;
  virtual int SavePortCoin() = 0;
  virtual bool SavePortIsFill() = 0;
  // ms stamp of the last shake, 0 for none; the setter saves.
  virtual int64_t SavePortShakeStartTimeSpan() = 0;
  virtual void SetSavePortShakeStartTimeSpan(int64_t stamp) = 0;
  // Seconds between two shakes.
  virtual int SavePortShakeCD() = 0;
  // UtilityWays.GetCurTimeSpan
  virtual int64_t NowTimeSpan() = 0;
  // LevelControl.oncePassLv holds the level.
  virtual bool IsOncePass(int level) = 0;
  // LevelControl.isNeedOnceFlagAnim
  virtual bool NeedOnceFlagAnim() = 0;
  // The normal line's row of the level: its Difficult (a DiffType); -1 when there is no row.
  virtual int LevelDiffType(int level) = 0;
  // What a new home does first: hides the banner (AdControl.HideBanner) and
  // starts the background music unless it plays (LevelControl.PlayBgAudio).
  virtual void HideBanner() = 0;
  virtual void PlayBgAudio() = 0;
  // The trophy challenge, the endgame mode and the ball line check their
  // unlock; each may queue its unlock pop-up.
  virtual void CheckModeUnlocks() = 0;
};

// No level hub: a fresh player on level 1 with nothing saved, plain levels.
class NoHomeLevel : public IHomeLevelServices {
 public:
  int CurLevelIndex() override { return 1; }
  void SetCurLevelIndex(int) override {}
  int CurMaxLevelIndex() override { return 1; }
  void SetCurMaxLevelIndex(int) override {}
  int CoinNum() override { return 0; }
  void EnterNormalModel() override {}
  void FixPourSpeed() override {}
  bool IsUnlockSavePort() override { return false; }
  int SavePortCoin() override { return 0; }
  bool SavePortIsFill() override { return false; }
  int64_t SavePortShakeStartTimeSpan() override { return 0; }
  void SetSavePortShakeStartTimeSpan(int64_t) override {}
  int SavePortShakeCD() override { return 0; }
  int64_t NowTimeSpan() override { return 0; }
  bool IsOncePass(int) override { return false; }
  bool NeedOnceFlagAnim() override { return false; }
  int LevelDiffType(int) override { return 0; }
  void HideBanner() override {}
  void PlayBgAudio() override {}
  void CheckModeUnlocks() override {}
};

GameFramework::Seam<IHomeLevelServices>& HomeLevelServices();

// The level hub's answers.
class HubHomeLevelServices final : public IHomeLevelServices {
 public:
  int CurLevelIndex() override;
  void SetCurLevelIndex(int level) override;
  int CurMaxLevelIndex() override;
  void SetCurMaxLevelIndex(int level) override;
  int CoinNum() override;
  void EnterNormalModel() override;
  void FixPourSpeed() override;
  bool IsUnlockSavePort() override;
  int SavePortCoin() override;
  bool SavePortIsFill() override;
  int64_t SavePortShakeStartTimeSpan() override;
  void SetSavePortShakeStartTimeSpan(int64_t stamp) override;
  int SavePortShakeCD() override;
  int64_t NowTimeSpan() override;
  bool IsOncePass(int level) override;
  bool NeedOnceFlagAnim() override;
  int LevelDiffType(int level) override;
  void HideBanner() override;
  void PlayBgAudio() override;
  void CheckModeUnlocks() override;
};

}  // namespace Tolvane
