/*
 * Fills the achievement screen with pooled items and keeps the wrappers that drive them. Each Load
 * method stores its target layout, fixes how many items to ask for and starts a SpawnEvery
 * routine; each object that arrives goes to OnBox, OnTask or OnYear, which takes the next position
 * from the number of items already held. The refresh methods then work on those wrappers, and
 * CloseUIBefore stops the routines and recycles everything. Whether the screen is open is read
 * from the weak achievementUI pointer, so it has to be set before anything is loaded.
 */
#include "game/meta/rewards/AchievementCtl.h"

#include "engine/routine/Wait.h"
#include "framework/UpdateManager.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/meta/rewards/AchievementUI.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane {

namespace {
// n pooled objects, one each 0.1 s; ends early once the screen has closed.
engine::Routine SpawnEvery(std::weak_ptr<AchievementCtl*> alive, const char* path, int count,
                           std::function<void(engine::GameObject*)> done) {
  // Objects are asked for one at a time with a wait after each, so four items start at about 0,
  // 0.1, 0.2 and 0.3 s.
  for (int i = 0; i < count; ++i) {
    SpawnHomeListItem(path, [alive, done](engine::GameObject* go) {
      // The object may arrive after the control or the screen has gone, so both are tested again
      // here. The weak pointer must be locked before the control is touched, and an object nobody
      // wants goes back to the pool.
      auto self = alive.lock();
      if (!self || !(*self)->ScreenOpen()) {
        if (go) UnSpawnHomeListItem(go);
        return;
      }
      if (go) done(go);
    });
    co_await engine::WaitForSeconds(0.1f);
    // Tested again after the wait, since the screen can close in between.
    auto self = alive.lock();
    if (!self || !(*self)->ScreenOpen()) co_return;
  }
}
}  // namespace

// Gives access to the slot without creating the control, which lets HasInstance ask without side
// effects.
std::unique_ptr<AchievementCtl>& AchievementCtl::Slot() {
  static std::unique_ptr<AchievementCtl> slot;
  return slot;
}

AchievementCtl& AchievementCtl::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<AchievementCtl>();
    // The exit hook is added together with each new instance, so the control is destroyed by the
    // reset and not by the static slot's own destructor.
    SingleClassExit::Add([] { Slot().reset(); });
  }
  return *slot;
}

AchievementCtl::AchievementCtl() : rewardPage(StartRewardPage()) {}
// Stops routines still running, so none goes on asking for items on behalf of a destroyed control.
AchievementCtl::~AchievementCtl() {
  for (auto& h : loading_)
    if (h) GameFramework::UpdateManager::StopRoutine(h);
}

RewardPageName AchievementCtl::StartRewardPage() {
  return PuzzleServices()->OnlineIsOpenModel() ? RewardPageName::SpuzzleRewarsPage : RewardPageName::TrophyRewardPage;
}

bool AchievementCtl::ScreenOpen() const { return !achievementUI.expired(); }

void AchievementCtl::LoadArchPointProBox(engine::RectTransform* row) {
  if (!row) return;
  boxParent = engine::Ref<engine::RectTransform>(row);
  // The cursor starts at the first box to show and moves on by one for each box placed in OnBox.
  boxConfigCursor = TaskControl::I()->AchiBoxStartIndex();
  // Four boxes share the row: a width of 800 gives slots of 200, and OnBox puts the boxes at x =
  // 200, 400, 600 and 800.
  boxSlotWidth = row->rect().width / 4;
  loading_.push_back(GameFramework::UpdateManager::StartRoutine(
      SpawnEvery(alive_, AchievementBoxItem::kPath, 4, [this](engine::GameObject* go) { OnBox(go); })));
}

void AchievementCtl::OnBox(engine::GameObject* go) {
  auto* row = boxParent.Get();
  const auto rows = TaskControl::I()->archiPointTaskConfigs();
  // The row may be gone, or the config may end before four boxes are filled; the spare object is
  // returned and the cursor stays where it is.
  if (!row || boxConfigCursor < 0 || boxConfigCursor >= static_cast<int>(rows.size())) {
    UnSpawnHomeListItem(go);
    return;
  }
  achievementBoxItems.push_back(std::make_unique<AchievementBoxItem>(go));
  // Counted after the push, so n starts at 1: the position uses n, while SetData takes the
  // zero-based n - 1.
  const int n = static_cast<int>(achievementBoxItems.size());
  const TaskConfig* cfg = rows[static_cast<std::size_t>(boxConfigCursor++)];
  go->transform().SetParent(row, false);
  go->transform().SetLocalScale({1, 1, 1});
  achievementBoxItems.back()->SetData(n - 1, TaskFactory::Instance().GetTaskItem(*cfg), true);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) rt->SetAnchoredPosition({boxSlotWidth * n, 19});
}

void AchievementCtl::LoadTaskItem(GameFramework::VerticalLayout_M* list) {
  if (!list) return;
  auto& tasks = *TaskControl::I();
  // Sorted before loading, because OnTask matches items to tasks by their position in
  // showItemList.
  tasks.SortShowItemList();
  taskLayout = engine::Ref<GameFramework::VerticalLayout_M>(list);
  taskItemCount = static_cast<int>(tasks.showItemList.size());
  loading_.push_back(GameFramework::UpdateManager::StartRoutine(
      SpawnEvery(alive_, TaskItem::kPath, taskItemCount, [this](engine::GameObject* go) { OnTask(go); })));
}

void AchievementCtl::OnTask(engine::GameObject* go) {
  auto* list = taskLayout.Get();
  auto& tasks = *TaskControl::I();
  // The position this object would take, counted from 1; nothing is added until its config row has
  // been found.
  const int n = static_cast<int>(taskItems.size()) + 1;
  const auto* row = list && n <= static_cast<int>(tasks.showItemList.size())
                        ? ConfigMgr::Instance().dicTask.Find(tasks.showItemList[static_cast<std::size_t>(n - 1)])
                        : nullptr;
  if (!row) {
    UnSpawnHomeListItem(go);
    return;
  }
  taskItems.push_back(std::make_unique<TaskItem>(go));
  go->transform().SetParent(&list->transform(), false);
  go->transform().SetLocalScale({1, 1, 1});
  taskItems.back()->SetData(n - 1, TaskFactory::Instance().GetTaskItem(*row), true);
  // The new child is laid out on its own as it arrives, without a pass over the whole list.
  list->RefreshOneChildLayout(dynamic_cast<engine::RectTransform*>(&go->transform()));
}

// Keeps its own copy of the year groups, since OnYear indexes them while items are still arriving.
// Returns false, with no routine started, when there are no groups.
bool AchievementCtl::LoadRewarYearsItem(GameFramework::VerticalLayout_M* list) {
  spuzzleRewardLayout = engine::Ref<GameFramework::VerticalLayout_M>(list);
  spuzzleYears_ = PuzzleServices()->SpuzzleRecordYears();
  if (spuzzleYears_.empty()) return false;
  const int groups = static_cast<int>(spuzzleYears_.size());
  loading_.push_back(GameFramework::UpdateManager::StartRoutine(SpawnEvery(
      alive_, RewardYearItem::kPath, groups, [this](engine::GameObject* go) { OnYear(go, false); })));
  return true;
}

void AchievementCtl::LoadTrophyItem(GameFramework::VerticalLayout_M* list) {
  trophyRewardLayout = engine::Ref<GameFramework::VerticalLayout_M>(list);
  if (!list) return;
  list->itemGapH = 32;
  const int first = ActivityServices()->TrophyMinDateTime().year;
  const int now = UtilityWays::Instance().GetCurDataTime().Year();
  // Both end years count: 2022 to 2024 gives 3. An unset or future first year gives 0, and the
  // routine then ends without asking for an item.
  const int years = first > 0 && first <= now ? now - first + 1 : 0;
  loading_.push_back(GameFramework::UpdateManager::StartRoutine(
      SpawnEvery(alive_, RewardYearItem::kPath, years, [this](engine::GameObject* go) { OnYear(go, true); })));
}

// The n-th year item: the trophy page runs from this year back, the picture
// page from the record's last group back.
void AchievementCtl::OnYear(engine::GameObject* go, bool trophy) {
  auto* list = (trophy ? trophyRewardLayout : spuzzleRewardLayout).Get();
  auto& items = trophy ? trophyYearItems : spuzzleYearItems;
  const int n = static_cast<int>(items.size()) + 1;
  // With three groups, items 1, 2 and 3 take groups 2, 1 and 0, and a fourth would get -1 and be
  // returned. The trophy page does not use this value.
  const int group = static_cast<int>(spuzzleYears_.size()) - n;
  if (!list || (!trophy && group < 0)) {
    UnSpawnHomeListItem(go);
    return;
  }
  items.push_back(std::make_unique<RewardYearItem>(go));
  go->transform().SetParent(&list->transform(), false);
  go->transform().SetLocalScale({1, 1, 1});
  if (trophy) {
    // Item 1 shows the current year, item 2 the year before, and so on.
    items.back()->SetData(UtilityWays::Instance().GetCurDataTime().Year() - n + 1);
  } else {
    const auto& [year, count] = spuzzleYears_[static_cast<std::size_t>(group)];
    items.back()->SetData(year, group, count);
  }
  list->RefreshOneChildLayout(dynamic_cast<engine::RectTransform*>(&go->transform()));
}

// Moves the box window on by one and refreshes the boxes in place. If the start index goes from 2
// to 3, the limit is set up for index 6, the fourth box of the window. The index must be moved
// before the limit is set and before the views are refreshed.
void AchievementCtl::RefreshAchiInfo() {
  auto& tasks = *TaskControl::I();
  tasks.SetAchiBoxStartIndex(tasks.AchiBoxStartIndex() + 1);
  tasks.InitArchPointMaxV(tasks.AchiBoxStartIndex() + 3);
  if (auto ui = achievementUI.lock()) ui->RefreshAchiPoint();
  for (auto& box : achievementBoxItems)
    if (box) box->RefreshAchiBox();
}

void AchievementCtl::RefreshSpuzzleLayout() {
  for (auto* layout : {spuzzleRewardLayout.Get(), trophyRewardLayout.Get()})
    if (layout) layout->RefreshChildsLayout();
}

void AchievementCtl::UpdateTaskListShow() {
  auto& tasks = *TaskControl::I();
  // Items and tasks are paired by index, so nothing is updated while the list is still loading or
  // when the two lengths differ.
  if (tasks.showItemList.empty() || tasks.showItemList.size() != taskItems.size()) return;
  for (std::size_t i = 0; i < taskItems.size(); ++i) {
    const auto* row = ConfigMgr::Instance().dicTask.Find(tasks.showItemList[i]);
    if (!row || !taskItems[i]) continue;
    auto& item = *taskItems[i];
    item.taskTypeConfig = ConfigHelper::Instance().GetTaskTypeConfigByTaskID(row->TaskID);
    // The wrapper is kept and given the task now at its position, so a changed order shows without
    // spawning new items.
    item.taskBase = TaskFactory::Instance().GetTaskItem(*row);
    item.RefreshRewardShow();
  }
}

// Stops loading first so that no new items are requested during the cleanup, then resets the pages
// for the next opening. Each item is recycled before its vector is cleared, because clearing
// destroys the wrapper that can hand the object back.
void AchievementCtl::CloseUIBefore() {
  for (auto& h : loading_)
    if (h) GameFramework::UpdateManager::StopRoutine(h);
  loading_.clear();
  pageName = RankPageName::TaskPage;
  rewardPage = StartRewardPage();
  taskLayout = {};
  for (auto& b : achievementBoxItems)
    if (b) b->Recycle();
  for (auto& t : taskItems)
    if (t) t->Recycle();
  for (auto* list : {&spuzzleYearItems, &trophyYearItems})
    for (auto& y : *list)
      if (y) y->Recycle();
  achievementBoxItems.clear();
  taskItems.clear();
  spuzzleYearItems.clear();
  trophyYearItems.clear();
}

}  // namespace Tolvane
