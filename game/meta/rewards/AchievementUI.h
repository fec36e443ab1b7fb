#pragma once
// The screen of tasks and achievements: the task page (the achievement-point
// boxes over the task list), the reward page (collected picture chapters and
// trophy months by year) and the rank page, in one pager with tabs. Embedded
// in the ball-line home it shows only the task page.

#include <memory>
#include <string>

#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/rewards/AchievementCtl.h"
#include "ui/core/BaseUI.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace GameFramework {
class NorSliderScrollRect;
}

namespace Tolvane::UI::MainMenu {

class AchievementUI : public GameFramework::BaseUI {
 public:
  AchievementUI();
  ~AchievementUI() override;
  static void Register();

  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void Dispose() override;

  bool IsShowTaskPage() const;
  bool IsShowRankPage() const;
  bool IsShowSpuzzleReward() const;
  bool IsShowTrophyReward() const;
  bool IsShowRewardPage() const { return IsShowSpuzzleReward() || IsShowTrophyReward(); }
  // The page a pager index stands for, with the pages that are shown.
  static RankPageName PageOf(int index, bool taskPage, bool rewardPage);
  // The pager index of a page among the shown ones (the first for one not shown).
  static int IndexOf(RankPageName page, bool taskPage, bool rewardPage);

  void RefreshAchiPoint();
  void ShowRewardPage(RewardPageName page);
  void OnPageChanged(int index);
  void OnRewardPageChanged(int index);
  // The rank page's list: the level ranks (true) or the achievement ranks.
  void ShowRankList(bool level);
  // The pager index of the rank page (the last shown page).
  int RankPageIndex() const;

  bool isEmbedded = false;

 private:
  void LoadCurPage();
  void LoadTaskPageItems();
  void LoadRewardItems(bool trophy);
  void LoadRankItems();
  void OnAchiPointShow(const GameFramework::ArgList& args);
  void OnTaskRedPoint(const GameFramework::ArgList& args);
  void OnTaskListShow(const GameFramework::ArgList& args);
  void OnPointerFrame();
  static void LayPagesSideBySide(GameFramework::NorSliderScrollRect& pager);
  void LayoutRankPage();
  std::string Panel(const char* plain) const;
  engine::RectTransform* RectOf(const std::string& name) const;

  bool taskLoaded_ = false, rankLoaded_ = false, spuzzleLoaded_ = false, trophyLoaded_ = false, haveSpuzzleReward_ = false;
  std::unique_ptr<GameFramework::FlyCoinAnima> pointFly_;
  GameFramework::MsgDispatcher::EventHandler onTaskList_, onRedPoint_, onPoints_;
  GameFramework::UpdateManager::UpdateHandle pointerFrame_;
  NormalTimeHelper rankNamesTimer_;
};

}  // namespace Tolvane::UI::MainMenu
