#pragma once
// The completed-tube rewards that interrupt a level: the praise of the normal
// line (NComCupRewardUI) with its coin collection (ComCupRewardGetUI), and
// the endless modes' praise and collection in one (ComCupRewardUI).

#include <memory>
#include <string>

#include "game/foundation/util/NormalTimeHelper.h"
#include "ui/core/BaseUI.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace Tolvane::UI::MainMenu {

// "texTipCom": the praise with the completed-tube count.
void FillComCupTip(GameFramework::BaseUI& screen);

// Pauses the level; a tap on the mask hands over to the coin collection.
class NComCupRewardUI : public GameFramework::BaseUI {
 public:
  NComCupRewardUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;

  std::string adKey;
  int rewardCoins = 0;
  bool isClicked = false;
};

// The coins are credited when it opens; the game stays paused until it closes.
class ComCupRewardGetUI : public GameFramework::BaseUI {
 public:
  ComCupRewardGetUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void Collect();

  int rewardCoins = 0;
  bool isClicked = false;
  NormalTimeHelper closeTime{TimeType::SecTimeCount_Engine, 2.0f, true};

 private:
  std::unique_ptr<GameFramework::FlyCoinAnima> coinFly_;
};

// Pauses the level; the coins are credited when their flight starts.
class ComCupRewardUI : public GameFramework::BaseUI {
 public:
  ComCupRewardUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void Collect();
  void AfterFly();

  std::string adKey;
  int rewardCoins = 0;
  bool isClicked = false;
  NormalTimeHelper closeTime{TimeType::SecTimeCount_Engine, 2.0f, false};
  NormalTimeHelper interstWaitTime{TimeType::SecTimeCount_Engine, 0.5f, false};

 private:
  std::unique_ptr<GameFramework::FlyCoinAnima> coinFly_;
};

}  // namespace Tolvane::UI::MainMenu
