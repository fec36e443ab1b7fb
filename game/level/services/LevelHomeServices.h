#pragma once
// What level control asks of home and navigation: the pop-up queues of the
// two homes, whether the alternative home is in use, and the guide.

#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

enum class PopUIType { FirstPassFlagUI = 4, EndgameLevelSelectUI = 6, TrophyChallUI = 7, EndgameLevelUnlockPopUI = 8,
                       StickLevelUnlockPopUI = 9, SavePortUnlockUI = 10, EndlessLevelUnlockUI = 24, EndlessEndUI = 25 };
enum class PageType { HomePage = 2, TrophyPage = 3, RankPage = 4 };
enum class NPageType { Archieve = 1, HomePage = 3, TolvanePage = 5 };

class ILevelHomeServices {
 public:
  virtual ~ILevelHomeServices() = default;
  // HomeMenuUICtrl.AddInPopUI and NHomeMenuUICtrl.AddInPopUI
  virtual bool AddInPopUI(PopUIType type) = 0;
  virtual void AddInPopUI_NHome(PopUIType type) = 0;
  // NHomeMenuUICtrl.isOpen: never in this game.
  virtual bool IsNewHomeOpen() = 0;
  virtual bool IsForceGuide() = 0;
  virtual void GuideOver(int id, bool flag) = 0;
  virtual void RestartGuide(int startType) = 0;
  // The classic home's queue holds the pop-up; the open home shows its next one (CheckShowPopUI).
  virtual bool IsQueued(PopUIType type) = 0;
  virtual void CheckShowPopUI() = 0;
};

// The classic home with its queue kept here and no guide running.
class ClassicHomeQueue : public ILevelHomeServices {
 public:
  bool AddInPopUI(PopUIType type) override;
  void AddInPopUI_NHome(PopUIType) override {}
  bool IsNewHomeOpen() override { return false; }
  bool IsForceGuide() override { return false; }
  void GuideOver(int, bool) override {}
  void RestartGuide(int) override {}
  bool IsQueued(PopUIType type) override;
  void CheckShowPopUI() override {}
  std::vector<PopUIType> queue;
};

GameFramework::Seam<ILevelHomeServices>& LevelHomeServices();

}  // namespace Tolvane
