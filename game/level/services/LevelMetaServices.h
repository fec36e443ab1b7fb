#pragma once
// What level control asks of the skins, rewards and picture puzzles (the
// activities are asked through their face in game/foundation/services): counters it feeds and the feature states it reads.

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
  int comulCoins = 0;
  int videos = 0;
  int replays = 0;
};

GameFramework::Seam<ILevelMetaServices>& LevelMetaServices();

}  // namespace Tolvane
