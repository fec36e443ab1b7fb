#pragma once
// The logic behind the play screen; it outlives the screens. It checks after
// every settled move whether the board still has a way, opens the relive and
// dead-end screens, drives the completion bar, the input mask and restarts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/SingleClass.h"
#include "game/screens/level/LevelPlayServices.h"
#include "game/screens/level/MainFunPropRow.h"
#include "game/screens/level/PlayBoard.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

namespace UI::MainMenu {
class MainFunUI;
}

// What the ads side tells the play screen: an interstitial before a restart.
struct MainFunSwitches {
  bool isOpenRestartInsertAD = false;
};

// The tube-count interstitial parameter the completion bar is split at.
struct ComCupProSettings {
  bool isOpen = false;
  int needInlvComCupNum = 0;
  int showProConLv = 0;
};

class MainFunUICtrl : public SingleClass<MainFunUICtrl> {
 public:
  MainFunUICtrl();

  // The open play screen, or none.
  std::shared_ptr<UI::MainMenu::MainFunUI> mainFunUI() const;
  // Where the coins of an in-level reward fly: the settings button of the open
  // play screen, else the top of the screen.
  engine::Vector3 coinFlyPos() const;
  // Where diamonds and activity coins fly to: the restart button.
  engine::Vector3 diamondFlyPos() const;

  void CheckCurLevelIsHaveWay();
  void OnHaveWayResult(const PlayStep* step);
  bool CheckIsShowPro() const;
  void ShowComCupPro(int comCups);
  // The progress for u completed tubes; negative when the bar does not apply.
  float ComCupProgress(int u) const;
  // The same for a threshold of a and n needed tubes.
  static float ComCupProgress(int a, int n, int u);
  // Tubes the level on the board needs completed.
  static int neededCups();
  void CheckFullMask();
  // The booster row (MainFunPropRow) under the board.
  void InitMainFunProItem();
  void LaodMainFunPropItems_MainFunUI(bool firstLoad, engine::RectTransform* strip,
                                      std::function<void(engine::GameObject*)> place, std::function<void()> loaded);
  void CheckPropItemIsLoadOver();
  void ItemUseOver();
  void RestartLevel(std::function<void()> onOver, bool withInsert);
  void PlayReRankEff(std::function<void()> action);
  // The idle tubes show their pour flags, and the first level of the range its pour-hint text.
  bool IsShowPutTip() const;
  // The endless board is dealt again.
  static void TempResetRank();
  bool IsShowPutTipText() const;
  // The lipstick buttons are refreshed: a run has started, or none may start here.
  static bool CheckLipstickLevel();
  // Test jumps (the cheat window): the normal or the ball line at level i.
  static void SkipLevel(int i);
  static void SkipLevel_Stick(int i);
  void CloseMainFunUIBefore();

  MainFunSwitches switches;
  MainFunPropRow propRow;
  ComCupProSettings comCupPro;

  bool isItemStartUsing = false;
  bool isStartRestart = false;
  bool startAnimaCom = false;
  bool isStartGame = false;
  bool canPopEndUI = false;
  bool useSolver = true;
  int curShowNum = 0;
  int effId = -1;  // the record crown's effect
  // Where the state tip stands on screen when a level has entered: the
  // in-level guide puts its text there.
  engine::Vector2 itemPosTopScreenPos;
  // The booster guide's scripted board is animating or loading.
  std::function<bool()> guideBusy;
  engine::Ref<engine::GameObject> objReRankEff;
  engine::RectTransform* cupAreaRect = nullptr;
  std::function<void()> restartOverAction;
  NormalTimeHelper tipShowTime{TimeType::SecTimeCount_Engine, 1.0f, true};
  std::vector<std::vector<int>> curLevelDatas;

  // The restart delay after its interstitial runs on real time: the prompt
  // stops the game's clock before it.
  NormalTimeHelper restartDelayTime{TimeType::SecTimeCount_Engine, 0.5f, false};
  NormalTimeHelper reRankEffTime{TimeType::SecTimeCount_Engine, 2.0f, true};
  NormalTimeHelper reRankActionTime{TimeType::SecTimeCount_Engine, 0.5f, true};

 private:
  void DoRestartLevel();
  void ResetCupsAndNotify();
  void OnReRankEffOver();
  void ShowNoWayTip();
};

}  // namespace Tolvane
