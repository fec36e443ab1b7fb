#pragma once
// What level control asks of the skins and rewards (the activities and
// puzzles are asked through their faces in game/foundation/services): counters it feeds and the feature states it reads.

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
};

// A fresh player: no feature started or unlocked, counters kept here.
class FreshPlayerMeta : public ILevelMetaServices {
 public:
  void CheckSkinUnlockRedPoint() override {}
  int BgSkinResId() override { return 0; }
  void AddComulCoins(int n) override { comulCoins += n; }
  void AddVideoPlayed() override { ++videos; }
  void AddSpecialGiftReplay() override { ++replays; }
  int comulCoins = 0;
  int videos = 0;
  int replays = 0;
};

GameFramework::Seam<ILevelMetaServices>& LevelMetaServices();

}  // namespace Tolvane
