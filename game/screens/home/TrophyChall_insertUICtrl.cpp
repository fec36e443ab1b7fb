/*
 * Fills a 42-cell calendar grid with dates and keeps the shown month apart from the picked day.
 * InitShowCalendar fixes the dates first and then requests the cells; OnDayItemSpawned dates each
 * cell by its order of arrival and reports ready at the forty-second. Cells read the shown month
 * and the pick back from the controller singleton, so both must be set before a cell is drawn.
 * Paging gives the same cells new dates, and CloseBefore hands them back to the pool.
 */
#include "game/screens/home/TrophyChall_insertUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/TrophyChallUI.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::LocalDateTime;
using GameFramework::UIExtension;

namespace {
constexpr const char* kDayPath = "ui/mainmenu/items/CalendarDayItem";

// Returned by reference, so Instance() can fill the pointer and the test reset can null it.
TrophyChall_insertUICtrl*& Slot() {
  static TrophyChall_insertUICtrl* ctrl = nullptr;
  return ctrl;
}

DataInfo Today() {
  const auto now = UtilityWays::Instance().GetCurDataTime();
  return {now.Year(), now.Month(), now.Day()};
}

DataInfo InfoOf(LocalDateTime d) { return {d.Year(), d.Month(), d.Day()}; }
// Month and day take two digits each, so comparing keys compares dates: 5 November 2026 gives
// 20261105, below 20261201.
int Key(const DataInfo& d) { return d.year * 10000 + d.month * 100 + d.day; }

int DaysIn(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The index wraps, so month 0 reads December's entry and month 13 January's.
  return month == 2 && leap ? 29 : kDays[(month - 1 + 12) % 12];
}
}  // namespace

// --- day cell ---

namespace {
// Sets both the alpha and the active state; a cell without the named graphic is skipped.
void SetFlag(CalendarDayItem& cell, const char* name, bool on) {
  if (auto* g = cell.Get<engine::Graphic>(name)) {
    engine::Color c = g->color();
    c.a = on ? 1.0f : 0.0f;
    g->SetColor(c);
    g->gameObject().SetActive(on);
  }
}

void SetTextAlpha(engine::Text* t, float a) {
  engine::Color c = t->color();
  c.a = a;
  t->SetColor(c);
}
}  // namespace

bool CalendarDayItem::InShownMonth() const {
  const auto& shown = TrophyChall_insertUICtrl::Instance().curShowDataInfo;
  return date.year == shown.year && date.month == shown.month;
}

// The comparison is strict, so today itself can still be picked.
bool CalendarDayItem::IsAfterToday() const { return Key(date) > Key(Today()); }

// Runs again on the same cell at every month change. The date must be stored before Show, which
// compares it with the shown month and today.
void CalendarDayItem::SetData(LocalDateTime d) {
  date = InfoOf(d);
  UIExtension::AddClick(gameObject(), [this] { OnClick(); });
  Show();
}

// Days of the neighbouring months fill the grid unseen; days to come are
// greyed; only the shown month up to today carries flags.
void CalendarDayItem::Show() {
  auto* t = Get<engine::Text>("texDay");
  if (t) t->SetText(std::to_string(date.day));
  if (!InShownMonth() || IsAfterToday()) {
    if (t) {
      if (InShownMonth())
        t->SetColor(TrophyChall_insertUICtrl::otherMonthCol);
      else
        SetTextAlpha(t, 0);
    }
    // A reused cell may still carry flags from its former month, and RefreshSelect skips such
    // days, so they are cleared here.
    for (const char* flag : {"imgSelectFlg", "imgCurDataFlg", "imgComFlg"}) SetFlag(*this, flag, false);
    return;
  }
  if (t) SetTextAlpha(t, 1);
  RefreshSelect();
}

void CalendarDayItem::OnClick() {
  const bool inMonth = InShownMonth();
  const bool upToToday = !IsAfterToday();
  GameFramework::CLog::Log("self_Click:" + std::string(inMonth ? "True" : "False") + ":" +
                           (upToToday ? "True" : "False"));
  if (!inMonth || !upToToday) return;
  auto& ctrl = TrophyChall_insertUICtrl::Instance();
  // The pick is stored before onClick runs, because that callback repaints the cells against
  // curSelectDataInfo.
  ctrl.curSelectDataInfo = date;
  ActivityServices()->TrophySetCurSelectData(date);
  if (onClick) onClick();
}

void CalendarDayItem::RefreshSelect() {
  // RefreshDaySelect calls this on the whole grid, so hidden and future days are turned away here
  // as well as in Show.
  if (!InShownMonth() || IsAfterToday()) return;
  const auto& ctrl = TrophyChall_insertUICtrl::Instance();
  const bool picked = date == ctrl.curSelectDataInfo;
  SetFlag(*this, "imgCurDataFlg", date == Today());
  SetFlag(*this, "imgSelectFlg", picked);
  SetFlag(*this, "imgComFlg", ActivityServices()->TrophyIsComData(date));
  auto* t = Get<engine::Text>("texDay");
  if (t) t->SetColor(picked ? TrophyChall_insertUICtrl::selectCol : TrophyChall_insertUICtrl::curMonthCol);
  // The picked disc lies under its number; a won day's tick lies on top.
  if (picked) {
    // The later call takes the last place, so the disc must move before the number. On a day both
    // picked and won only this branch runs, and the tick is not raised.
    if (auto* sel = Get("imgSelectFlg")) sel->transform().SetAsLastSibling();
    if (t) t->gameObject().transform().SetAsLastSibling();
  } else if (auto* com = Get("imgComFlg")) {
    com->transform().SetAsLastSibling();
  }
}

// CloseBefore destroys the cell afterwards while its game object goes back to the pool, so the
// callback is dropped and an empty click is registered first.
void CalendarDayItem::Recycle() {
  onClick = nullptr;
  UIExtension::AddClick(gameObject(), [] {});
  UnSpawnHomeListItem(gameObject());
}

// --- controller ---

TrophyChall_insertUICtrl::TrophyChall_insertUICtrl() : sprites_(std::make_unique<LoadSpriteCtrl>()) {}
// Defined here because the header only forward-declares LoadSpriteCtrl, and the unique_ptr needs
// the full type to delete it.
TrophyChall_insertUICtrl::~TrophyChall_insertUICtrl() = default;

// Built on first use. The reset registered with it deletes the controller, and the next call
// builds a fresh one, so no reference may be kept across a reset.
TrophyChall_insertUICtrl& TrophyChall_insertUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new TrophyChall_insertUICtrl();
    GameFramework::TestResets::Add("TrophyChall_insertUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

// Picks the screen by the same process flag that sets the grid's sizes. Gives null without a UI
// module, so callers test the result.
std::shared_ptr<UI::MainMenu::TrophyChall_insertUI> TrophyChall_insertUICtrl::trophyChall_InsertUI() const {
  auto* m = UtilityHelper::UIModule();
  if (!m) return nullptr;
  if (ProcessControl::I()->curProcessData.isOpenTrophyChall) return m->GetUI<UI::MainMenu::TrophyChall_insertUI>();
  return m->GetUI<UI::MainMenu::TrophyChallUI>();
}

// December 2026 starts on a Tuesday, so two days are taken off and the grid begins on 29 November.
// At most 6 leading days and 31 of the month make 37, which fits the 42 cells.
LocalDateTime TrophyChall_insertUICtrl::FirstShowDate(int year, int month) {
  const LocalDateTime first = LocalDateTime::FromCivil(year, month, 1);
  return first.AddDays(-first.DayOfWeek());
}

// Counts in whole months so that year ends need no special case: January 2026 less one is 24311,
// which splits into 2025 and month 12. The day is then clamped, so 31 March 2026 less one month
// becomes 28 February.
DataInfo TrophyChall_insertUICtrl::AddMonths(DataInfo d, int months) {
  int m = d.year * 12 + (d.month - 1) + months;
  DataInfo r{m / 12, m % 12 + 1, d.day};
  r.day = std::min(std::max(r.day, 1), DaysIn(r.year, r.month));
  return r;
}

// Ids above 100 name the grey picture of id - 100: 11 gives "Trophy/11.png" and 111 gives
// "Trophy/11_gray.png".
std::string TrophyChall_insertUICtrl::TrophyImgPath(int id) {
  return id <= 100 ? "Trophy/" + std::to_string(id) + ".png" : "Trophy/" + std::to_string(id - 100) + "_gray" + ".png";
}

// Expects dayItems to be empty, as CloseBefore leaves it: with 42 cells still held, new arrivals
// go back to the pool and onReady is not called.
void TrophyChall_insertUICtrl::InitShowCalendar(GameFramework::GridLayout_M* grid, int year, int month,
                                                std::function<void()> onReady) {
  dayGrid = engine::Ref<GameFramework::GridLayout_M>(grid);
  onCalendarReady = std::move(onReady);
  readySent_ = false;
  if (grid) {
    const bool inserted = ProcessControl::I()->curProcessData.isOpenTrophyChall;
    grid->perItemH = grid->perItemW = inserted ? 80 : 60;
    grid->itemGapH = inserted ? 20 : 10;
    grid->itemGapW = inserted ? 30 : 54;
    grid->itemRowNum = 7;
  }
  auto& trophy = ActivityServices().Get();
  // If either value is -1, the service keeps its present pick. The pick is read back only after
  // this update.
  if (year != -1 && month != -1) trophy.TrophyUpdateSelectData(year, month);
  const DataInfo pick = trophy.TrophyCurSelectData();
  GameFramework::CLog::Log("TrophyLevelCtrl.I.curSelectData:" + std::to_string(pick.year) + ":" +
                           std::to_string(pick.month) + ":" + std::to_string(pick.day));
  curSelectDataInfo = pick;
  if (auto screen = trophyChall_InsertUI()) screen->RefreshStartBtn();
  curShowDataInfo = curSelectDataInfo;
  firstShowDate = FirstShowDate(curSelectDataInfo.year, curSelectDataInfo.month);
  // The shown month and first date are already set, as the arriving cells use them. The callback
  // asks Instance() instead of capturing this controller.
  for (int i = 0; i < kCellCount; ++i)
    SpawnHomeListItem(kDayPath, [](engine::GameObject* go) { Instance().OnDayItemSpawned(go); });
}

void TrophyChall_insertUICtrl::OnDayItemSpawned(engine::GameObject* go) {
  if (!go) return;
  // A cell that arrives after the grid has gone, or beyond the forty-second, goes straight back to
  // the pool.
  if (!dayGrid || static_cast<int>(dayItems.size()) >= kCellCount) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto item = std::make_unique<CalendarDayItem>();
  CalendarDayItem* cell = item.get();
  dayItems.push_back(std::move(item));
  // The cell is already in the list, hence the - 1: the first gets firstShowDate, the last the
  // date 41 days on.
  const LocalDateTime date = firstShowDate.AddDays(static_cast<double>(dayItems.size() - 1));
  go->transform().SetParent(&dayGrid->transform(), false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  cell->InstantiateNoNewItem(go);
  if (auto* t = cell->Get<engine::Text>("texDay"))
    t->SetFontSize(ProcessControl::I()->curProcessData.isOpenTrophyChall ? 43 : 36);
  cell->SetData(date);
  cell->onClick = [] { Instance().RefreshDaySelect(); };
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, dayGrid->perItemH);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, dayGrid->perItemW);
  }
  dayGrid->RefreshChildsLayout();
  if (static_cast<int>(dayItems.size()) == kCellCount && !readySent_) {
    readySent_ = true;
    if (onCalendarReady) onCalendarReady();
  }
}

// Without cells nothing changes, not even the shown month. The month is set before the loop
// because SetData redraws each cell against it.
void TrophyChall_insertUICtrl::FillMonth(DataInfo d) {
  if (dayItems.empty()) return;
  curShowDataInfo = d;
  firstShowDate = FirstShowDate(d.year, d.month);
  for (size_t i = 0; i < dayItems.size(); ++i)
    if (dayItems[i]) dayItems[i]->SetData(firstShowDate.AddDays(static_cast<double>(i)));
}

// Moves only the shown month and leaves the pick alone, unlike the paging methods. Once cells
// exist, FillMonth replaces the stored day with 1.
void TrophyChall_insertUICtrl::ShowMonth(int year, int month, int day) {
  curShowDataInfo = {year, month, day};
  FillMonth({year, month, 1});
  if (auto screen = trophyChall_InsertUI()) {
    screen->RefreshChangeTab();
    screen->RefreshStartBtn();
  }
  RefreshDaySelect();
}

// Steps from the shown month, not the picked one. The service's new pick is read back before
// FillMonth, which draws the picked flag. The range is not checked here; IsMinMonth answers that.
void TrophyChall_insertUICtrl::ShowPreMonth() {
  const DataInfo d = AddMonths(curShowDataInfo, -1);
  ActivityServices()->TrophyUpdateSelectData(d.year, d.month);
  curSelectDataInfo = ActivityServices()->TrophyCurSelectData();
  FillMonth(d);
}

void TrophyChall_insertUICtrl::ShowNextMonth() {
  const DataInfo d = AddMonths(curShowDataInfo, 1);
  ActivityServices()->TrophyUpdateSelectData(d.year, d.month);
  curSelectDataInfo = ActivityServices()->TrophyCurSelectData();
  FillMonth(d);
}

// Tests equality, not order: a month later than today's also gives false.
bool TrophyChall_insertUICtrl::IsMaxMonth() const {
  const DataInfo t = Today();
  return curShowDataInfo.year == t.year && curShowDataInfo.month == t.month;
}

bool TrophyChall_insertUICtrl::IsMinMonth() const {
  const DataInfo m = ActivityServices()->TrophyMinDateTime();
  return curShowDataInfo.year == m.year && curShowDataInfo.month == m.month;
}

// Asks about the picked day, which may lie in another month than the shown one after ShowMonth.
bool TrophyChall_insertUICtrl::IsSelectCurMonthDate() const {
  const DataInfo t = Today();
  return curSelectDataInfo.year == t.year && curSelectDataInfo.month == t.month;
}

bool TrophyChall_insertUICtrl::CurSelectIsComData() const {
  return ActivityServices()->TrophyIsComData(curSelectDataInfo);
}

bool TrophyChall_insertUICtrl::CurSelIsUnlockLevel() const {
  return ActivityServices()->TrophyCheckeDayUnlock(curSelectDataInfo);
}

void TrophyChall_insertUICtrl::StartGame() {
  // The pick is handed over before the service enters the level.
  ActivityServices()->TrophySetCurSelectData(curSelectDataInfo);
  ActivityServices()->TrophyEnterModel();
}

void TrophyChall_insertUICtrl::LoadTrophyImg(int id, std::function<void(engine::Texture2D*)> onLoaded) {
  sprites_->SetTexture(TrophyImgPath(id), std::move(onLoaded));
}

// Holds the screen weakly, so a pending load does not keep a closed screen alive and its late
// picture is dropped. A failed load leaves the image as it was.
void TrophyChall_insertUICtrl::LoadTrophyInto(int month, std::weak_ptr<GameFramework::BaseUI> screen) {
  LoadTrophyImg(month, [screen](engine::Texture2D* tex) {
    auto self = screen.lock();
    if (!self || !tex) return;
    if (auto* img = self->Get<engine::RawImage>("imgTrophy")) {
      img->SetTexture(tex);
      engine::Color c = img->color();
      c.a = 1;
      img->SetColor(c);
    }
  });
}

// Repaints the whole grid, so the former pick loses its disc as the new one gains it.
void TrophyChall_insertUICtrl::RefreshDaySelect() {
  if (dayItems.empty()) return;
  if (auto screen = trophyChall_InsertUI()) screen->RefreshStartBtn();
  for (auto& cell : dayItems)
    if (cell) cell->RefreshSelect();
}

void TrophyChall_insertUICtrl::CloseBefore() {
  for (auto& cell : dayItems)
    if (cell) cell->Recycle();
  // Clearing destroys the cells, so each must be recycled before this.
  dayItems.clear();
}

}  // namespace Tolvane
