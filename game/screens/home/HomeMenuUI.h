#pragma once
// The home hub between levels: the top bar with settings, coin count and
// add-coin, the level map with its tube of water, the start button that
// enters the current level, the tab bar and the mode and feature entries,
// the pop-up gate and the forced guides to newly unlocked modes. Its logic
// lives in HomeMenuUICtrl.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/services/RewardServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "ui/core/BaseUI.h"
#include "ui/widgets/UScrollRect.h"

namespace GameFramework {
class FlyCoinAnima;
class NorSliderHorMono;
}

namespace Tolvane {
struct HomeEntry;
}

namespace Tolvane::UI::MainMenu {

class HomeIdleAttractions;
class HomeMenuPager;

class HomeMenuUI : public GameFramework::BaseUI {
 public:
  HomeMenuUI();
  ~HomeMenuUI() override;
  // Starts endless play and closes the home; a second press while leaving is ignored.
  void EnterEndless();
  void InitializeComponent() override;
  void Refresh() override;
  // The background skin in use.
  void InitializeSkin() override;
  void OpenLater() override;
  void CloseBefore() override;

  // The records were read again under the open home: its level, map, coins,
  // entries and skin show them anew.
  void ReloadFromRecords();
  void RefreshCoinShow() { RefreshCoinShow(true); }
  // `now` false: coins won by a settle screen are pending; the count shows the
  // balance before them and coins fly from the settle to the counter.
  void RefreshCoinShow(bool now);
  // The start button's level number: the level it enters.
  void RefreshLevelNumShow();
  void RefreshEntries();
  // One entry of the table (HomeEntryButtons), by its outlet.
  void RefreshEntry(const std::string& outlet);
  bool isLeaving = false;
  // An outlet of this layout, or none when the layout has no such part.
  engine::GameObject* Find(const std::string& name) const;

  // --- pages and tabs ---
  virtual void OnPageChanged(int page);
  GameFramework::NorSliderHorMono* Pager() const;
  HomeMenuPager& pager() { return *pager_; }
  PageType curPageType = PageType::HomePage;
  void RefreshCoinBtn(bool on);

  // --- entries with attractions ---
  void RefreshSavePortCoinShow();
  void RefreshEveryChallModel(bool guide);
  void RefreshEveryChallRP();
  // The market's red dot: a skin reward the coins can buy.
  void RefreshDragonMarketRP();
  void RefreshH5Entry();
  // The online chapters' entry: its icon, and with `queue` its start pop-up while it is due.
  void RefreshOnlineLevelShow(bool queue);
  void RefreshOnlineLevelTime();
  void HideRefreshOnlineLevelShow();
  // Slides to the rank page, whose achievement screen shows the reward page asked for.
  void GotoTrophyReward(RewardPageName page);
  // Slides to the trophy page, whose calendar shows that month.
  void GotoTrophyChall(int year, int month);
  // Once per opening, when the level map has loaded or at the latest two
  // seconds after it started: the parts shown late, then the pop-up queue.
  void ShowDelayedParts();
  // Back from a championship level: the flag flies to the championship entry.
  void FlyChampionFlag();
  void RefreshH5IconShow();
  void RefreshTreasureAnim();
  // The box entry follows the running treasure; the timed box also shows its key waiting to fly.
  void RefreshTreasureModel(bool key);
  // The race block shows while the race runs; its controller fills the track.
  void RefreshRaceModel();
  HomeIdleAttractions& idle() { return *idle_; }

  // --- level map (the water tube behind the list, the level-up sequence) ---
  virtual void CompleteWaterRise();
  virtual void PlayWaterRise();
  virtual void StopWaterRise();
  virtual void OnLevelListEdgeChanged(std::pair<GameFramework::IUScrollRectItem*, GameFramework::IUScrollRectItem*> e);
  void ForceStopWaterUpAnim();
  void RefreshImgSliderMask(bool on);
  void RefreshGotoBtn();
  void SetWaterHeight(float h);
  // The wave's height above the tube's foot for a water height.
  static float WaveY(float h) { return h > 1200 ? -1000 : 600 - h; }
  bool levelListLoaded() const { return listLoaded_; }

  // --- pop-up gate and guides ---
  void CheckShowPopUI(bool force);
  void SetImgFillMask(bool on);
  void RefreshImgFullMask();
  void StartTrophyChallGuide();
  void StartEndgameGuide();
  void StartStickLevelGuide();
  void StartStickModelGuideAnim(const std::string& text);
  void EndStickModelGuideAnim();

 protected:
  // The main layout slides a flag under the selected tab; the iOS-style one does not.
  static bool SlidingFlag();
  void BindTabs();
  // The end of the rise: the level-up sequence goes on.
  void AfterWaterRise();

 private:
  void BindButtons();
  void OnStart();
  void OnSetting();
  void OnGoto();
  void OnAddCoin();
  void OnRefreshCoin(const GameFramework::ArgList& args);
  void StartLevelList();
  void OnLevelListLoaded();
  void PlayLevelUpSequence();
  void FlyOnceFlag();
  void TryOpenTryOut();
  void ShowTaskDot(bool on);
  void RefreshEntry(const HomeEntry& e);
  void StartCountDowns();
  void StopCountDowns();
  void OnRefreshBoxTime(const GameFramework::ArgList& args);
  void OnRefreshChampionTime(const GameFramework::ArgList& args);
  void OnRefreshEndlessTime(const GameFramework::ArgList& args);
  // An entry's count-down text anew, when the entry shows.
  void RefreshEntryText(const std::string& outlet);
  void StartCircleGuide(const std::string& outlet, const std::string& text, engine::Vector2 hand, bool stickTip);

  engine::Ref<engine::Text> coinText_;
  engine::Ref<engine::Text> levelText_;
  bool bound_ = false;
  bool listLoaded_ = false;
  bool delayedShown_ = false;
  float waterH_ = 0;
  engine::Tween waterTween_;
  engine::Sequence flagSeq_;
  engine::Tween stickTipTween_;
  engine::RoutineHandle listRoutine_;
  GameFramework::MsgDispatcher::EventHandler coinHandler_;
  GameFramework::MsgDispatcher::EventHandler taskDotHandler_;
  GameFramework::MsgDispatcher::EventHandler skinDotHandler_;
  GameFramework::MsgDispatcher::EventHandler boxTimeHandler_;
  GameFramework::MsgDispatcher::EventHandler champTimeHandler_;
  GameFramework::MsgDispatcher::EventHandler endlessTimeHandler_;
  NormalTimeHelper dailyTimer_{TimeType::EverySec_Engine, false};
  std::unique_ptr<GameFramework::FlyCoinAnima> coinFly_;
  std::unique_ptr<GameFramework::FlyCoinAnima> flagFly_;
  std::unique_ptr<HomeMenuPager> pager_;
  std::unique_ptr<HomeIdleAttractions> idle_;
};

}  // namespace Tolvane::UI::MainMenu
