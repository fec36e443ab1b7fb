/*
 * Fills, redraws and recycles three kinds of pooled list items: task rows, achievement-point boxes
 * and year blocks of reward cells. For rows and boxes, SetData hands the task to TaskItemBase and
 * draws what comes from its config row, while RefreshState redraws what depends on the task's
 * state. A year block first works out the scale of its grid, then asks the pool for cells, whose
 * callbacks fill the block and resize it one cell at a time. Recycle raises recycled_ before
 * anything else, and the click handlers and cell callbacks test that flag, so late events leave a
 * returned item alone.
 */
#include "game/meta/rewards/AchievementItems.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/stick/CupStickControl.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/rewards/AchievementCtl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "ui/core/UIModule.h"
#include "game/screens/level/LevelPopIn.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane {

using GameFramework::UIExtension;
using TaskConst::TaskState;
using TaskConst::TaskType;

namespace {
// A string that FromHtml can't parse gives a default Color instead of an error.
engine::Color Html(const char* text) { return engine::Color::FromHtml(text).value_or(engine::Color{}); }
void Colour(engine::Text* t, const char* html) {
  if (t) t->SetColor(Html(html));
}
// Accepts a missing object, and leaves one alone that is already in the wanted state, so repeated
// refreshes cause no needless activation changes.
void SetActive(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
// Replaces the first "{0}" alone; a format without one comes back unchanged.
std::string Replace0(std::string format, const std::string& arg) {
  const auto at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, arg);
  return format;
}
}  // namespace

// ---- a task row

TaskItem::TaskItem(engine::GameObject* go) {
  InstantiateNoNewItem(go);
  UtilityHelper::ChangeFont(go);
  if (auto* b = Get<engine::Button>("GetButton"))
    UIExtension::AddClick(&b->gameObject(), [this] {
      // A tap that still arrives after Recycle has no task to act on, so it is dropped before the
      // sound.
      if (recycled_) return;
      PlayClick();
      if (onClick) onClick();
    });
  // HasInstance is asked first, so Instance is not called when there is no stick control.
  const bool ball = CupStickControl::HasInstance() && CupStickControl::Instance().isInModel;
  UIExtension::SetSprite(Get<engine::Image>("RewardPopImg"), ball ? "anniu_5" : "anniu_4", "MainFunUI");
}

TaskItem::~TaskItem() = default;

// The task is moved into the base, so the code below reads taskBase, not the emptied parameter.
// The type config has to be looked up before RefreshRewardShow, which returns at once without it.
void TaskItem::SetData(int showIndex, std::unique_ptr<TaskBase> task, bool createFsm) {
  TaskItemBase::SetData(showIndex, std::move(task), createFsm);
  taskTypeConfig = taskBase && taskBase->taskConfig
                       ? ConfigHelper::Instance().GetTaskTypeConfigByTaskID(taskBase->taskConfig->TaskID)
                       : nullptr;
  RefreshRewardShow();
}

engine::Vector3 TaskItem::ArchiPointStartPos() const {
  auto* content = Get("ContentObj");
  return content ? content->transform().position() : engine::Vector3{};
}

// A rank improves as its number falls, so it is held at the target from above: rank 120 with
// target 100 shows "120/100", rank 80 shows "100/100". Other tasks are held from below the other
// way round: 7 of 5 shows "5/5".
std::string TaskItem::ProgressText(TaskType type, int cur, int target) {
  const int shown = type == TaskType::RankTask ? std::max(cur, target) : std::min(cur, target);
  return std::to_string(shown) + "/" + std::to_string(target);
}

// Draws all that depends on the config row. Nothing is touched when the type config, the row or
// its reward types are missing, so the item then keeps what it showed before.
void TaskItem::RefreshRewardShow() {
  if (!taskTypeConfig || !taskBase || !taskBase->taskConfig) return;
  const TaskConfig& row = *taskBase->taskConfig;
  if (row.taskRewardTypes.empty()) return;
  UIExtension::SetSprite(Get<engine::Image>("AchiIcon"), taskTypeConfig->TaskIconName, taskTypeConfig->TaskIconAtlasName);
  if (auto* t = Get<engine::Text>("AchiPointText")) t->SetText(std::to_string(row.TaskPointV));
  // The name ends in the last two digits of the id without a leading zero: TaskID 1203 gives the
  // type's name followed by 3.
  if (auto* t = Get<engine::Text>("TaskNameText"))
    t->SetText(LangSource::Get(taskTypeConfig->TaskTypeName) + std::to_string(row.TaskID % 100));
  RefreshDescText();
  // The row shows the first reward of its list; a reward without a matching number counts as 0.
  const int type = row.taskRewardTypes.front();
  const int num = row.taskRewadNums.empty() ? 0 : row.taskRewadNums.front();
  const bool coin = type == 0, skin = type == 7;
  if (type >= 1 && type <= 5) {
    UIExtension::SetSprite(Get<engine::Image>("RewardPopIconImg"), row.rewardIconName, row.rewardIconAtlaName);
    if (auto* t = Get<engine::Text>("RewardPopNumTxt")) t->SetText("X" + std::to_string(num));
  } else if (skin) {
    UIExtension::SetSprite(Get<engine::Image>("RewardSkinImg"), row.rewardIconName, row.rewardIconAtlaName);
  } else if (coin) {
    if (auto* t = Get<engine::Text>("RewadCoinNumTxt")) t->SetText("+" + std::to_string(num));
  }
  // Exactly one of the three reward objects ends up active: coin for type 0, skin for type 7, the
  // pop object for the rest. A reused row therefore loses the picture of its former reward.
  SetActive(Get("RewadCoinObj"), coin);
  SetActive(Get("RewardSkinImg"), skin);
  SetActive(Get("RewadPopObj"), !coin && !skin);
  RefreshTaskProShow();
}

// The target stands out in orange; on the newer home a waiting task's in red.
void TaskItem::RefreshDescText() {
  auto* t = Get<engine::Text>("TaskDescText");
  if (!t || !taskTypeConfig || !taskBase) return;
  // Reads curTaskState, so RefreshState must store the new state before it calls this method.
  const bool red = curTaskState == TaskState::WaitGet && NHomeMenuUICtrl::isOpen();
  const char* format = red ? "<color=\"#F86350\"><b>{0}</b></color>" : "<color=\"#FF9C00\"><b>{0}</b></color>";
  // Two replacements are nested: the inner one puts the number into the coloured tag, the outer
  // one puts that tagged number into the translated sentence.
  t->SetText(Replace0(LangSource::Get(taskTypeConfig->TaskDescri), Replace0(format, std::to_string(taskBase->targetV))));
}

void TaskItem::RefreshTaskProShow() {
  if (!taskBase) return;
  if (auto* bar = Get<engine::Image>("ProVImage")) bar->SetFillAmount(taskBase->taskProV());
  if (auto* t = Get<engine::Text>("ProText"))
    t->SetText(ProgressText(taskBase->taskType, taskBase->curValue(), taskBase->targetV));
}

// Applies one state to the whole row. WaitGet shows the claim button and red point, Com shows the
// done mark, and other states show neither. The description comes last because its colour tag
// depends on the state stored in the first line.
void TaskItem::RefreshState(TaskState s) {
  curTaskState = s;
  const bool waiting = s == TaskState::WaitGet;
  SetActive(Get("GetButton"), waiting);
  SetActive(Get("RedPointImg"), waiting);
  SetActive(Get("ComImg"), s == TaskState::Com);
  if (auto* self = gameObject() ? gameObject()->GetComponent<engine::Image>() : nullptr)
    UIExtension::SetSprite(self, waiting ? "qyx_cj_cjd2" : "qyx_cj_cjd1", "AchievementUI");
  Colour(Get<engine::Text>("AchiPointText"), waiting ? "#B97D00" : "#6D69A1");
  // The newer home marks a whole waiting row in gold.
  const bool gold = waiting && NHomeMenuUICtrl::isOpen();
  Colour(Get<engine::Text>("TaskNameText"), gold ? "#B97D00" : "#32A29D");
  Colour(Get<engine::Text>("TaskDescText"), gold ? "#B97D00" : "#6D69A1");
  for (const char* n : {"RewadCoinNumTxt", "RewardPopNumTxt"}) Colour(Get<engine::Text>(n), gold ? "#B97D01" : "#6D69A1");
  RefreshDescText();
}

// A second call does nothing, so the object can't go back to the pool twice. The base lets go of
// the task before the object is returned.
void TaskItem::Recycle() {
  if (recycled_) return;
  recycled_ = true;
  TaskItemBase::Recycle();
  if (auto* t = Get<engine::Text>("ProText")) t->SetText("1");
  if (auto* go = gameObject()) UnSpawnHomeListItem(go);
}

// ---- an achievement-point box

AchievementBoxItem::AchievementBoxItem(engine::GameObject* go) {
  InstantiateNoNewItem(go);
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->SetSortingLayerName("UIPopup");
  UIExtension::AddClick(go, [this] {
    if (!recycled_) OnClick();
  });
}

AchievementBoxItem::~AchievementBoxItem() = default;

// Puts the box's target and its two pictures in place; which picture shows is left to
// RefreshState. The anchors at the left middle make the box's position count from the left end of
// its parent.
void AchievementBoxItem::SetData(int showIndex, std::unique_ptr<TaskBase> task, bool createFsm) {
  TaskItemBase::SetData(showIndex, std::move(task), createFsm);
  if (auto* rt = rectTransform()) rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  if (!taskBase) return;
  if (auto* t = Get<engine::Text>("TargetValueText")) t->SetText(std::to_string(taskBase->targetV));
  if (const TaskConfig* row = taskBase->taskConfig) {
    UIExtension::SetSprite(Get<engine::Image>("CloseBoxImage"), row->rewardIconName, row->rewardIconAtlaName);
    // The open picture shares the closed one's name plus a suffix: "box" is paired with "box_1" in
    // the same atlas.
    UIExtension::SetSprite(Get<engine::Image>("OpenBoxImage"), row->rewardIconName + "_" + "1", row->rewardIconAtlaName);
  }
}

// Moves this box on to the next point row and keeps its place among the boxes. It relies on the
// point rows having consecutive TaskIDs; past the last one Find gives nothing and the box keeps
// its task.
void AchievementBoxItem::RefreshAchiBox() {
  if (!taskBase || !taskBase->taskConfig) return;
  const auto* next = ConfigMgr::Instance().dicTask.Find(taskBase->taskConfig->TaskID + 1);
  if (!next) return;
  SetData(ShowIndex, std::make_unique<ArchiPointTask>(next->TaskTarget), false);
}

// A box reports that there is no next task; its following row comes through RefreshAchiBox
// instead.
bool AchievementBoxItem::RefreshNextTask(bool& noNext) {
  noNext = true;
  return false;
}

void AchievementBoxItem::RefreshState(TaskState s) {
  state = s;
  SetActive(Get("OpenBoxImage"), s == TaskState::Com);
  SetActive(Get("CloseBoxImage"), s != TaskState::Com);
  SetActive(Get("LigEffObj"), s == TaskState::WaitGet);
}

// The window stops once its four boxes cover the last rows. With 10 rows, start 6 shows rows 6 to
// 9, so 6 >= 10 - 4 refuses the move, while start 5 may still move. Beyond that the points must
// have reached maxPoints, and the click must be on the first box or come after the first box was
// claimed.
bool AchievementBoxItem::WindowMoves(int showIndex, bool firstClaimed, int startIndex, int rows, int points,
                                     int maxPoints) {
  if (startIndex >= rows - 4) return false;
  return (showIndex == 0 || firstClaimed) && points >= maxPoints;
}

void AchievementBoxItem::OnClick() {
  auto& ctl = AchievementCtl::Instance();
  // The flag is raised before onClick, so the claim code can see it, and only the two end boxes
  // raise it here.
  if ((ShowIndex == 0 || ShowIndex == 3) && onClick) ctl.isRefreshAchiBox = true;
  if (onClick) onClick();
  // Tested after onClick, because the handler may have changed the flag, and a flag raised
  // elsewhere lets a middle box through as well.
  if (!ctl.isRefreshAchiBox) return;
  auto& tasks = *TaskControl::I();
  // Read after onClick, so a claim just made on the first box already counts.
  const bool firstClaimed = !ctl.achievementBoxItems.empty() && ctl.achievementBoxItems.front() &&
                            ctl.achievementBoxItems.front()->state == TaskState::Com;
  if (WindowMoves(ShowIndex, firstClaimed, tasks.AchiBoxStartIndex(), static_cast<int>(tasks.archiPointTaskConfigs().size()),
                  tasks.ArchPointV(), tasks.CurMaxArchPointV))
    ctl.RefreshAchiInfo();
  // Lowered whether or not the window moved, so this click has no effect on a later one.
  ctl.isRefreshAchiBox = false;
}

void AchievementBoxItem::Recycle() {
  if (recycled_) return;
  recycled_ = true;
  TaskItemBase::Recycle();
  if (auto* go = gameObject()) {
    UIExtension::AddClick(go, [] {});
    UnSpawnHomeListItem(go);
  }
}

// ---- a year of rewards

RewardYearItem::RewardYearItem(engine::GameObject* go) {
  InstantiateNoNewItem(go);
  // The cells' grid is set up here: the layout holds a plain rectangle.
  if (auto* content = Get("objContent"); content && !content->GetComponent<GameFramework::GridLayout_M>())
    content->AddComponent<GameFramework::GridLayout_M>();
}

RewardYearItem::~RewardYearItem() = default;

std::string RewardYearItem::YearText(int y) {
  return "<b><color=\"#D9F5F8\">——</color></b>  " + std::to_string(y) + " <b><color=\"#D9F5F8\">——</color></b> ";
}

// Gives the number of months to list and the latest of them. A first year starting in month 4
// gives 13 - 4 = 9 and 12, so December down to April; a current year in month 5 gives 5 and 5, so
// May down to January. A full year between them gives 12 and 12.
std::pair<int, int> RewardYearItem::MonthsOf(int y, int firstYear, int firstMonth, int curYear, int curMonth) {
  int count = 12;
  if (y == firstYear) count = 13 - firstMonth;
  if (y == curYear) count = curMonth;
  return {std::max(0, count), y == curYear ? curMonth : 12};
}

// Asks the pool for the cells one by one and finishes each in its callback. The number passed to
// show is the cell's place in order of arrival, from 1, and not the loop index.
void RewardYearItem::Request(int count, bool fitFirst, std::function<void(IRewardCell*, int)> show) {
  for (int i = 0; i < count; ++i)
    SpawnHomeListItem(kCellPath, [alive = std::weak_ptr<RewardYearItem*>(alive_), fitFirst, show](engine::GameObject* go) {
      // The weak pointer expires with the item, so a callback that comes after its destruction
      // doesn't touch it. A cell that arrives too late, or for a recycled item, goes straight back
      // to the pool.
      auto self = alive.lock();
      if (!self || (*self)->recycled_) {
        if (go) UnSpawnHomeListItem(go);
        return;
      }
      if (!go) return;
      auto& item = **self;
      // cells and shows_ grow together and share their indexes, which Recycle relies on. A null
      // view is stored too, to keep them in step.
      item.cells.emplace_back(go);
      item.shows_.push_back(PuzzleServices()->RewardCell(go));
      auto* grid = item.Get<GameFramework::GridLayout_M>("objContent");
      if (grid) go->transform().SetParent(&grid->transform(), false);
      // The cell keeps its own size and shrinks by the grid's fit, so its pictures shrink with it.
      go->transform().SetLocalScale({item.cellScale_, item.cellScale_, 1});
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform()); rt && grid)
        rt->SetSizeDelta({grid->perItemW / item.cellScale_, grid->perItemH / item.cellScale_});
      const int n = static_cast<int>(item.cells.size());
      if (fitFirst) item.ReFit();
      if (auto* cell = item.shows_.back().get()) show(cell, n);
      if (!fitFirst) item.ReFit();
    });
}

// A row 756 wide in a list 720 wide has 720 - 60 = 660 of room, so the scale is about 0.87. Rows
// that fit stay at 1, and so does a list too narrow to have any room, which avoids a zero or
// negative scale.
float RewardYearItem::FitScale(float rowWidth, float listWidth) {
  const float room = listWidth - 2 * kSideMargin;
  return rowWidth > room && room > 0 ? room / rowWidth : 1.0f;
}

// The grid keeps its cells' proportions and shrinks as one to the list's width, so a row
// never runs past the page.
void RewardYearItem::FitGrid(int columns, float cellW, float cellH, float gapW, float gapH) {
  auto* grid = Get<GameFramework::GridLayout_M>("objContent");
  if (!grid) return;
  auto* list = transform() ? dynamic_cast<engine::RectTransform*>(transform()->parent()) : nullptr;
  // Without a parent list the width is made up to match the row exactly, so the scale comes out as
  // 1.
  const float listWidth = list ? list->rect().width : kSideMargin * 2 + cellW * columns + gapW * (columns - 1);
  cellScale_ = FitScale(cellW * columns + gapW * (columns - 1), listWidth);
  grid->itemRowNum = columns;
  grid->topHaveGap = grid->downHaveGap = false;
  grid->perItemW = cellW * cellScale_;
  grid->perItemH = cellH * cellScale_;
  grid->itemGapW = gapW * cellScale_;
  grid->itemGapH = gapH * cellScale_;
}

void RewardYearItem::SetData(int y, int g, int chapterCount) {
  year = y;
  group = g;
  // FitGrid must come before Request, because the cell callbacks use cellScale_ and the grid's
  // item size.
  FitGrid(2, 358, 456, 40, 20);
  if (auto* t = Get<engine::Text>("texYear")) t->SetText(YearText(y));
  // Chapters count from 0 and the last comes first: with 5 chapters, the first cell to arrive
  // shows chapter 4 and the fifth shows chapter 0.
  Request(chapterCount, false, [g, chapterCount](IRewardCell* cell, int n) { cell->ShowChapter(g, chapterCount - n); });
}

void RewardYearItem::SetData(int y) {
  year = y;
  FitGrid(3, 180, 222, 80, 100);
  if (auto* t = Get<engine::Text>("texYear")) t->SetText(YearText(y));
  const DataInfo first = ActivityServices()->TrophyMinDateTime();
  const auto now = UtilityWays::Instance().GetCurDataTime();
  const auto [count, last] = MonthsOf(y, first.year, first.month, now.Year(), now.Month());
  lastMonth = last;
  // Months run backwards from the latest: with last 12 and 9 cells, the first shows month 12 and
  // the ninth 12 - 9 + 1 = 4.
  Request(count, true, [y, last = last](IRewardCell* cell, int n) { cell->ShowMonth(y, last - n + 1); });
}

// Goes through the days and stops at the first one not won, so the running month counts only once
// its last day is won too. The calendar type supplies the month's length, 29 days for February
// 2024, and a month outside 1 to 12 is refused before it is built.
bool RewardYearItem::TrophyMonthIsCom(int y, int month) {
  if (month < 1 || month > 12) return false;
  const std::chrono::year_month_day_last end(std::chrono::year(y),
                                             std::chrono::month_day_last(std::chrono::month(static_cast<unsigned>(month))));
  const auto days = static_cast<unsigned>(end.day());
  for (unsigned d = 1; d <= days; ++d)
    if (!ActivityServices()->TrophyIsComData({y, month, static_cast<int>(d)})) return false;
  return true;
}

// A won month shows its trophy; any other opens the calendar on that month.
void RewardYearItem::OnTrophyMonthClick(int y, int month) {
  PlayClick();
  if (TrophyMonthIsCom(y, month)) {
    if (auto* ui = UtilityHelper::UIModule()) ui->Open("Tolvane.UI.MainMenu", "TrophyIntroUI", {y, month});
    return;
  }
  // The chosen month and the flag are set before either route below opens a page.
  ActivityServices()->TrophyUpdateSelectData(y, month);
  TrophyChall_insertUICtrl::Instance().isTrophyShowMonth = true;
  // The home takes the player to its trophy page (or opens the full calendar)
  // on that month; the inserted calendar may already stand on that page.
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) {
    home->GotoTrophyChall(y, month);
    return;
  }
  HomeMenuUICtrl::Instance().OpenTrophyChallUI(nullptr, y, month, false);
}

// Makes the item as tall as its grid plus the grid's offset from the top: a grid 400 high at y -80
// gives 480. The first layout pass must run before that size is read. The outer list is then
// refreshed for the new height, and the grid is laid out once more after it.
void RewardYearItem::ReFit() {
  auto* gridGo = Get("objContent");
  auto* grid = gridGo ? gridGo->GetComponent<GameFramework::GridLayout_M>() : nullptr;
  if (!grid) return;
  grid->RefreshChildsLayout();
  if (auto* rt = rectTransform(); rt && gridGo)
    if (auto* g = dynamic_cast<engine::RectTransform*>(&gridGo->transform()))
      rt->SetSizeDelta({g->rect().width, g->rect().height + std::abs(g->anchoredPosition().y)});
  AchievementCtl::Instance().RefreshSpuzzleLayout();
  grid->RefreshChildsLayout();
}

void RewardYearItem::Recycle() {
  if (recycled_) return;
  recycled_ = true;
  // A cell with a view is given back through the view, and one without goes to the pool directly,
  // so no cell takes both ways. An object that is already gone is skipped.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    auto* show = i < shows_.size() ? shows_[i].get() : nullptr;
    if (show)
      show->Recycle();
    else if (auto* go = cells[i].Get())
      UnSpawnHomeListItem(go);
  }
  shows_.clear();
  cells.clear();
  if (auto* go = gameObject()) UnSpawnHomeListItem(go);
}

}  // namespace Tolvane
