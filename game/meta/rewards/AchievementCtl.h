#pragma once
// The logic behind the achievement screen: which page and reward sub-page
// show, the box row, the task list and the reward years it loads (one pooled
// item per 0.1 s, stopping once the screen closed), and the box window.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/RoutineHandle.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/util/SingleClass.h"
#include "game/meta/rewards/AchievementItems.h"

namespace GameFramework {
class VerticalLayout_M;
}

namespace Tolvane {

namespace UI::MainMenu {
class AchievementUI;
}

enum class RankPageName { None = 0, TaskPage = 1, RewardPage = 2, RankPage = 3 };

// A lazily made singleton like the SingleClass ones, but held in a slot made
// on first use, so at exit it ends before the machines of its items do.
class AchievementCtl {
 public:
  static AchievementCtl& Instance();
  static bool HasInstance() { return Slot() != nullptr; }
  AchievementCtl();
  ~AchievementCtl();

  static RewardPageName StartRewardPage();
  void LoadArchPointProBox(engine::RectTransform* row);
  void LoadTaskItem(GameFramework::VerticalLayout_M* list);
  bool LoadRewarYearsItem(GameFramework::VerticalLayout_M* list);
  void LoadTrophyItem(GameFramework::VerticalLayout_M* list);
  void RefreshAchiInfo();
  void RefreshSpuzzleLayout();
  void UpdateTaskListShow();
  void CloseUIBefore();
  bool ScreenOpen() const;

  RankPageName pageName = RankPageName::TaskPage;
  RewardPageName rewardPage = RewardPageName::TrophyRewardPage;
  std::vector<std::unique_ptr<AchievementBoxItem>> achievementBoxItems;
  std::vector<std::unique_ptr<TaskItem>> taskItems;
  std::vector<std::unique_ptr<RewardYearItem>> spuzzleYearItems, trophyYearItems;
  engine::Ref<engine::RectTransform> boxParent;
  float boxSlotWidth = 0;
  int boxConfigCursor = 0;
  engine::Ref<GameFramework::VerticalLayout_M> taskLayout, spuzzleRewardLayout, trophyRewardLayout;
  int taskItemCount = 0;
  bool isRefreshAchiBox = false;
  std::weak_ptr<UI::MainMenu::AchievementUI> achievementUI;

 private:
  static std::unique_ptr<AchievementCtl>& Slot();
  void OnBox(engine::GameObject* go);
  void OnTask(engine::GameObject* go);
  void OnYear(engine::GameObject* go, bool trophy);
  // The collected-picture record's groups (year, chapters) as the page loaded them.
  std::vector<std::pair<int, int>> spuzzleYears_;
  std::vector<engine::RoutineHandle> loading_;
  std::shared_ptr<AchievementCtl*> alive_ = std::make_shared<AchievementCtl*>(this);
};

}  // namespace Tolvane
