#pragma once
// What level control asks of the skins, rewards, activities and picture
// puzzles: counters it feeds and the feature states it reads.

#include "framework/services/Seam.h"

namespace Tolvane {

class ILevelMetaServices {
 public:
  virtual ~ILevelMetaServices() = default;
  virtual void CheckSkinUnlockRedPoint() = 0;
  virtual int BgSkinResId() = 0;
  virtual void AddComulCoins(int n) = 0;       // TaskControl.CurComulCoins, TitleControl.GetCoinNum
  virtual void AddVideoPlayed() = 0;           // TaskControl.VideoPlayTimes, TitleControl.VideoPlayNum
  virtual void AddSpecialGiftReplay() = 0;     // SpecialGiftUIControl.rePlayTime
  virtual bool DiamondEntryUnlocked() = 0;     // DiamondSpuzzleControl.EntryAlreadyUnlock
  virtual bool DragonYearInAct() = 0;
  virtual int ShowGoldLevelGap() = 0;
  virtual void StartActivityLevel() = 0;       // ActivityLevelFactory.StartActivityLevel
  virtual void TakeOverOldHomeLevelData() = 0; // UpdateOldData of treasure, gift, race
};

// A fresh player: no feature started or unlocked, counters kept here.
class FreshPlayerMeta : public ILevelMetaServices {
 public:
  void CheckSkinUnlockRedPoint() override {}
  int BgSkinResId() override { return 0; }
  void AddComulCoins(int n) override { comulCoins += n; }
  void AddVideoPlayed() override { ++videos; }
  void AddSpecialGiftReplay() override { ++replays; }
  bool DiamondEntryUnlocked() override { return false; }
  bool DragonYearInAct() override { return false; }
  int ShowGoldLevelGap() override { return 0; }
  void StartActivityLevel() override {}
  void TakeOverOldHomeLevelData() override {}
  int comulCoins = 0;
  int videos = 0;
  int replays = 0;
};

GameFramework::Seam<ILevelMetaServices>& LevelMetaServices();

}  // namespace Tolvane
