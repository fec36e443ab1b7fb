#pragma once
// The home of the ball-on-stick variant: five pages (achievements, skins,
// home, rank list, picture puzzles) that the player swipes between or picks
// from the tab bar, the coin display, the settings and start buttons and, on
// the home page, the circular list of ball levels. Its logic lives partly in
// NHomeMenuUICtrl. The game opens it only when the alternative home is on.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/MsgDispatcher.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "ui/core/BaseUI.h"

namespace engine {
class RectTransform;
}
namespace GameFramework {
class FlyCoinAnima;
class NorSliderHorMono;
class PageShow;
}  // namespace GameFramework

namespace Tolvane::UI::MainMenu {

class HomeMenu_StickModelUI : public GameFramework::BaseUI {
 public:
  struct Unlocks {
    bool archieve = false, skin = false, rank = false, puzzle = false;
  };
  // Page number -> page type for these unlocks (None where no page sits).
  static NPageType PageAt(int page, const Unlocks& u);
  // The first page number showing a type; a type not shown is its own number.
  static int PageOf(NPageType type, const Unlocks& u);
  static int PageCount(const Unlocks& u);
  // Where the lock tip sits for a tab at (x, y) of width w.
  static engine::Vector2 LockTipPos(NPageType page, engine::Vector2 tab, float tabW, float tipY);

  HomeMenu_StickModelUI();
  ~HomeMenu_StickModelUI() override;
  void Awake() override;  // the creation step
  void Refresh() override;
  // The records were read again under the open home: coins, skin and the
  // ball list's level show them anew.
  void ReloadFromRecords();
  void OpenLater() override;
  void CloseBefore() override;
  virtual void OnPageChanged(int page);

  void RefreshCoinShow(const GameFramework::ArgList& args);
  void RefreshTreasureModel(bool showKey);
  void RefreshBoxTimeShow(const GameFramework::ArgList& args);
  void RefreshRaceModel();
  void RefreshSavePortCoinShow();
  void RefreshCoinBtn(bool show);
  void RefreshBtnGotoShow(bool show, bool interactable);
  bool CheckShowPopUI(bool force);
  void SetImgFillMask(bool on);
  void RefreshImgFullMask();
  void HidePageLockTip();
  void ShowPageLockTip(NPageType page);
  void GotoTolvane();
  void ForceStopPosAnim();
  void PlayOncePassLvEff();
  // The background skin in use.
  void RefreshBgSkin();
  void InitializeSkin() override { RefreshBgSkin(); }

  NPageType curPageType = NPage::HomePage;
  NPageType curShowPageType = NPage::HomePage;
  Unlocks unlocks() const;
  bool buttonsBound() const { return bound_; }
  GameFramework::NorSliderHorMono* pager() const;

 private:
  void BindButtons();
  void OnTab(NPageType page);
  void OnStart();
  void OnAddCoin();
  void DirectOpen();
  void OpenAllPages();
  void AdjustPageChild();
  void ShowStep();
  engine::RectTransform* RectOf(const std::string& outlet) const;
  engine::RectTransform* TabOf(NPageType page) const;
  engine::GameObject* PageRoot(NPageType page) const;

  bool started_ = false;
  bool bound_ = false;
  std::map<NPageType, engine::Vector2> tabPos_;
  std::vector<GameFramework::PageShow*> pageHolders_;
  engine::Tween selectFlagTween_;
  engine::Sequence onceSeq_;
  std::unique_ptr<GameFramework::FlyCoinAnima> coinFly_;
  engine::RoutineHandle potShake_;
  GameFramework::MsgDispatcher::EventHandler coinHandler_, boxTimeHandler_, taskDotHandler_, skinDotHandler_, closeUiHandler_;
};

}  // namespace Tolvane::UI::MainMenu
