#pragma once
// The list items of the achievement screen: a task row (TaskItem), one of
// the four achievement-point boxes (AchievementBoxItem), whose click also
// moves the box window along the point rows, and one year of collected
// rewards (RewardYearItem). Each is bound to an object of the level hub's pool.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/meta/rewards/TaskFsm.h"
#include "ui/core/BaseItem.h"

namespace Tolvane {

class TaskItem final : public GameFramework::BaseItem, public TaskItemBase {
 public:
  static constexpr const char* kPath = "ui/mainmenu/items/TaskItem";
  explicit TaskItem(engine::GameObject* go);
  ~TaskItem() override;
  void SetData(int showIndex, std::unique_ptr<TaskBase> task, bool createFsm) override;
  engine::Vector3 ArchiPointStartPos() const override;
  void RefreshRewardShow() override;
  void RefreshState(TaskConst::TaskState state) override;
  void RefreshTaskProShow() override;
  void Recycle() override;
  void RefreshDescText();
  // "shown/target": a rank counts down to its target.
  static std::string ProgressText(TaskConst::TaskType type, int cur, int target);

  const TaskTypeConfig* taskTypeConfig = nullptr;
  TaskConst::TaskState curTaskState = TaskConst::TaskState::Start;

 private:
  bool recycled_ = false;
};

class AchievementBoxItem final : public GameFramework::BaseItem, public TaskItemBase {
 public:
  static constexpr const char* kPath = "ui/mainmenu/items/AchievementBoxItem";
  explicit AchievementBoxItem(engine::GameObject* go);
  ~AchievementBoxItem() override;
  void SetData(int showIndex, std::unique_ptr<TaskBase> task, bool createFsm) override;
  void RefreshAchiBox();
  bool RefreshNextTask(bool& noNext) override;
  void RefreshRewardShow() override {}
  void RefreshState(TaskConst::TaskState state) override;
  void RefreshTaskProShow() override {}
  void Recycle() override;
  void OnClick();
  // Whether a click on box showIndex moves the window of four boxes by one row.
  static bool WindowMoves(int showIndex, bool firstClaimed, int startIndex, int rows, int points, int maxPoints);

 private:
  bool recycled_ = false;
};

class RewardYearItem final : public GameFramework::BaseItem {
 public:
  static constexpr const char* kPath = "ui/mainmenu/items/RewardYearItem";
  static constexpr const char* kCellPath = "prefabs/objRewardSPuzzle";
  explicit RewardYearItem(engine::GameObject* go);
  ~RewardYearItem() override;
  // A picture-puzzle year: group `group` of the collected-picture record, one
  // cell per chapter, the last first.
  void SetData(int year, int group, int chapterCount);
  // A trophy year: one cell per month, the latest first.
  void SetData(int year);
  void Recycle();
  // How many months a trophy year lists and the latest of them.
  static std::pair<int, int> MonthsOf(int year, int firstYear, int firstMonth, int curYear, int curMonth);
  static std::string YearText(int year);
  // The scale that fits a row `rowWidth` wide into a list `listWidth` wide, within its side margins.
  static float FitScale(float rowWidth, float listWidth);
  static constexpr float kSideMargin = 30;
  // Every day of the month is won: its trophy is earned.
  static bool TrophyMonthIsCom(int year, int month);
  static void OnTrophyMonthClick(int year, int month);

  int year = 0;
  int group = -1;
  int lastMonth = 12;
  std::vector<engine::Ref<engine::GameObject>> cells;

 private:
  // `fitFirst`: the grid lays the cell out before it shows (a month's base
  // follows its place in the row).
  void Request(int count, bool fitFirst, std::function<void(IRewardCell*, int)> show);
  void ReFit();
  void FitGrid(int columns, float cellW, float cellH, float gapW, float gapH);
  float cellScale_ = 1;
  std::vector<std::unique_ptr<IRewardCell>> shows_;
  std::shared_ptr<RewardYearItem*> alive_ = std::make_shared<RewardYearItem*>(this);
  bool recycled_ = false;
};

}  // namespace Tolvane
