/*
 * Runs the avatar pop-up's two tabs and the rest between coin videos. OpenUI_init has to come
 * first, because it clears the flags that let StartLoadItem load each kind once. Pages and dots
 * then arrive one by one through spawn callbacks, and the page number kept for each kind decides
 * where the scroll stands and which dot is lit. The seconds of rest live in the saved record: a
 * ticker counts them down, a pause stamps the time and the resume takes off what has passed.
 * CloseUI stops the ticker and hands the spawned objects back.
 */
#include "game/meta/skins/HeadSkinUIControl.h"

#include <algorithm>
#include <any>

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/util/UtilityWays.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/level/LevelControl.h"
#include "game/meta/skins/HeadPageItem.h"
#include "game/meta/skins/NewSkinItem.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/UScrollRectHor.h"
#include "game/meta/skins/SkinTime.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::MsgDispatcher;

namespace {
std::int64_t Now() { return UtilityWays::Instance().GetCurTimeSpan(); }
bool PlayerInfoOn() { return ProcessControl::I()->curProcessData.isOpenPlayerInfo; }
// Null until the skin holder exists; callers then show no pages and unlock nothing.
NewSkinControlBase* HeadKind(NewSkinConst::SkinType type) {
  return NewSkinUIControl::HasInstance() ? NewSkinUIControl::I()->Kind(type) : nullptr;
}
}  // namespace

HeadSkinUIControl::HeadSkinUIControl() : timer_(TimeType::EverySec_Engine, false) {}

HeadSkinUIControl::~HeadSkinUIControl() {
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

HeadSkinUIData* HeadSkinUIControl::Data() const {
  return manager_ && manager_->headSkinUIData ? &*manager_->headSkinUIData : nullptr;
}

void HeadSkinUIControl::OnInit() {
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<HeadSkinUIManager>();
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    adCanAddCoinNum = s->skinUIAddCoinNumByAD;
    adGetCoinTimeCount = s->skinUIVideoBtnCD;
    unlockHeadSkinCoin = s->unlockHeadCoin;
    unlockHeadFrameSkinCoin = s->unlockHeadFrameCoin;
    // The pop-up shows the price of the kind on its tab; one price keeps the
    // two settings and the tables in step.
    if (unlockHeadSkinCoin != unlockHeadFrameSkinCoin)
      GameFramework::CLog::Error("配置错误：unlockHeadCoin (" + std::to_string(unlockHeadSkinCoin) +
                                 ") != unlockHeadFrameCoin (" + std::to_string(unlockHeadFrameSkinCoin) + ")");
  }
  // With player info switched off there is no pause listener, and AddTimeCount stores the seconds
  // without starting the ticker.
  hasTicker_ = PlayerInfoOn();
  if (!hasTicker_) return;
  // Drops an earlier listener first, so a second OnInit does not make one pause count twice.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &HeadSkinUIControl::PauseGame);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  // A rest left in the saved record goes on counting from here, less the time since its stamp if
  // it has one.
  if (CurTimeCount() >= 1) TakeTimeAway();
}

void HeadSkinUIControl::OnDispose() {
  timer_.RemoveTimeCount();
  RecyclePages();
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  ResetInstance();
}

// A part-filled page counts as a whole one: 17 cells give (17 + 7) / 8 = 3 pages.
int HeadSkinUIControl::PageCount(SkinType type) const {
  const auto* kind = HeadKind(type);
  return kind ? PagesFor(kind->canShowItemNum) : 0;
}
int HeadSkinUIControl::CurrentPage(SkinType type) const {
  return type == SkinType::headSkin ? headPage_ : headFramePage_;
}

// Pages count from 1 while the scroll and the marks count from 0, so page 3 is ShowIndex(2) and
// lights marks[2]. The number is stored even when the scroll is gone; pages and dots that arrive
// later read it through CurrentPage.
void HeadSkinUIControl::ShowPage(SkinType type, int page) {
  if (type != SkinType::headSkin && type != SkinType::headFramSkin) return;
  const bool heads = type == SkinType::headSkin;
  if (auto* scroll = (heads ? headScroll : headframeScroll).Get()) scroll->ShowIndex(page - 1);
  auto& marks = heads ? headMarks : headFrameMarks;
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (auto* m = marks[i].Get()) {
      auto c = m->color();
      c.a = static_cast<int>(i) + 1 == page ? 1.0f : 0.0f;
      m->SetColor(c);
    }
  (heads ? headPage_ : headFramePage_) = page;
}

// ---- pages and dots

namespace {
// Spreads the spawning over frames, one object each. The weak pointer tells the callback whether
// the control still exists: alive_ dies with it, and an object that arrives afterwards goes back
// to the pool instead of to a dead control.
engine::Routine SpawnEach(std::weak_ptr<HeadSkinUIControl*> alive, int count, const char* path,
                          void (HeadSkinUIControl::*done)(NewSkinConst::SkinType, engine::GameObject*),
                          NewSkinConst::SkinType type) {
  for (int i = 0; i < count; ++i) {
    SpawnHomeListItem(path, [alive, done, type](engine::GameObject* go) {
      if (auto self = alive.lock())
        ((*self)->*done)(type, go);
      else if (go)
        UnSpawnHomeListItem(go);
    });
    co_await engine::EndOfFrame();
  }
}
}  // namespace

void HeadSkinUIControl::StartLoadItem(SkinType type, engine::RectTransform* content, GameFramework::MidLayoutMono* dots) {
  if (type != SkinType::headSkin && type != SkinType::headFramSkin) return;
  const bool heads = type == SkinType::headSkin;
  bool& flag = heads ? isStartLoadHeadSkinItem : isStartLoadHeadFrameSkinItem;
  if (flag) return;
  flag = true;
  const int pages = PageCount(type);
  (heads ? headContent_ : headFrameContent_) = engine::Ref<engine::RectTransform>(content);
  // The full width is set before any page arrives. Three pages take 3 * 708 + 4 * 36 = 2268, and
  // PageX puts them at 36, 780 and 1524, which leaves one gap at the right end.
  if (content) content->SetSizeDelta({ContentWidth(pages), content->sizeDelta().y});
  // Opens on the page of the skin in use: raw index 9 gives (9 + 7) / 8 = page 2, and an index of
  // 0 is lifted to page 1. This is set before the routine starts because OnPageSpawned compares
  // each arrival with it.
  const auto* kind = HeadKind(type);
  (heads ? headPage_ : headFramePage_) = kind ? std::max(1, PagesFor(kind->CurShowRawIndex())) : 1;
  (heads ? headLoading_ : headFrameLoading_) = GameFramework::UpdateManager::StartRoutine(
      SpawnEach(alive_, pages, HeadPageItem::kPath, &HeadSkinUIControl::OnPageSpawned, type));
  (heads ? headDots_ : headFrameDots_) = engine::Ref<GameFramework::MidLayoutMono>(dots);
  (heads ? headMarks : headFrameMarks).clear();
  // A single page gets no dots.
  if (pages <= 1) return;
  (heads ? headDotLoading_ : headFrameDotLoading_) = GameFramework::UpdateManager::StartRoutine(
      SpawnEach(alive_, pages, "prefabs/btnChapterNode", &HeadSkinUIControl::OnDotSpawned, type));
}

void HeadSkinUIControl::OnPageSpawned(SkinType type, engine::GameObject* go) {
  if (!go) return;
  const bool heads = type == SkinType::headSkin;
  auto* content = (heads ? headContent_ : headFrameContent_).Get();
  // A spawn can finish after CloseUI has cleared the flag or after the content is gone; the object
  // is then returned unused.
  if (!(heads ? isStartLoadHeadSkinItem : isStartLoadHeadFrameSkinItem) || !content) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto& pages = heads ? headPages : headFramePages;
  pages.push_back(std::make_unique<HeadPageItem>(go));
  // The order of arrival makes the page number, so k is 1-based while PageX and SetData take k -
  // 1.
  const int k = static_cast<int>(pages.size());
  go->transform().SetParent(content, false);
  go->transform().SetLocalScale({1, 1, 1});
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    // Anchor and pivot sit at the top left, so PageX is measured from the content's left edge.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({gridContentW, gridContentH});
    rt->SetAnchoredPosition({PageX(k - 1), 0});
  }
  pages.back()->SetData(k - 1, type);
  // The scroll moves to the opening page once that page is in place, not before.
  if (k == CurrentPage(type)) ShowPage(type, k);
}

void HeadSkinUIControl::OnDotSpawned(SkinType type, engine::GameObject* go) {
  if (!go) return;
  const bool heads = type == SkinType::headSkin;
  auto* layout = (heads ? headDots_ : headFrameDots_).Get();
  if (!layout) {
    UnSpawnHomeListItem(go);
    return;
  }
  // The lit part of a dot is its first child. A dot without one still adds an empty entry, which
  // keeps marks[i] in step with page i + 1.
  engine::Image* mark = go->transform().childCount() > 0
                            ? go->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()
                            : nullptr;
  auto& marks = heads ? headMarks : headFrameMarks;
  marks.emplace_back(mark);
  go->transform().SetParent(&layout->transform(), false);
  go->transform().SetLocalScale({1, 1, 1});
  // Counted after the dot has joined the layout, so n is its own 1-based page; this holds while
  // the layout has no children but dots. The click keeps n by value and looks the control up
  // again, since it may be gone by then.
  const int n = layout->transform().childCount();
  GameFramework::UIExtension::AddClick(go, [type, n] {
    AudioCtrl::Instance().PlayAudio(1101);
    if (HasInstance()) I()->ShowPage(type, n);
  });
  layout->ResetLayOut();
  if (mark) {
    auto c = mark->color();
    c.a = n == CurrentPage(type) ? 1.0f : 0.0f;
    mark->SetColor(c);
  }
}

// The open task description stays when the same cell, or another cell of the same skin, is
// clicked. A null click closes it.
void HeadSkinUIControl::HideTaskFlag(NewSkinItem* clicked) {
  auto* last = lastClickItem;
  if (!last || last == clicked) return;
  if (clicked && clicked->skinId == last->skinId) return;
  last->ShowTaskFlagDescriShow(false);
  lastClickItem = nullptr;
}

// The routines stop first so that no new page or dot is asked for while the lists are emptied.
// lastClickItem points into a cell of these pages and is cleared before they go.
void HeadSkinUIControl::RecyclePages() {
  for (auto* h : {&headLoading_, &headFrameLoading_, &headDotLoading_, &headFrameDotLoading_}) {
    if (*h) GameFramework::UpdateManager::StopRoutine(*h);
    *h = {};
  }
  lastClickItem = nullptr;
  for (auto* list : {&headPages, &headFramePages}) {
    auto pages = std::move(*list);
    list->clear();
    for (auto& p : pages)
      if (p) p->Recycle();
  }
  for (auto* layout : {headDots_.Get(), headFrameDots_.Get()}) {
    if (!layout) continue;
    auto& t = layout->transform();
    // The dots are gathered before the first is returned, because returning one can change the
    // child list being walked.
    std::vector<engine::GameObject*> dots;
    for (int i = 0; i < t.childCount(); ++i) dots.push_back(&t.GetChild(i)->gameObject());
    for (auto* d : dots) UnSpawnHomeListItem(d);
  }
  headMarks.clear();
  headFrameMarks.clear();
}

void HeadSkinUIControl::GotoShowSkinItem(SkinType type) {
  if (!PlayerInfoOn()) return;
  const SkinType kindType = type == SkinType::headSkin ? SkinType::headSkin : SkinType::headFramSkin;
  const auto* kind = HeadKind(kindType);
  if (!kind) return;
  ShowPage(type, PagesFor(kind->CurShowRawIndex()));
}

// True means the price was paid and a skin unlocked. The callback opens the unlock screen with the
// kind and the picture number, not the skin id.
bool HeadSkinUIControl::RandomUnlockOneSkinInHeadPage() {
  if (curUnlockSkinType != SkinType::headSkin && curUnlockSkinType != SkinType::headFramSkin) return false;
  auto* kind = HeadKind(curUnlockSkinType);
  if (!kind || kind->isUnlockAllCoinSkin()) return false;
  return kind->CheckRandomIsCanUnlockByCoin([](SkinType t, int res) {
    if (auto* ui = UtilityHelper::UIModule())
      ui->Open("Tolvane.UI.MainMenu", "UnlockUI", {std::any(static_cast<int>(t)), std::any(res)});
  });
}

// Without a loaded record the rest reads as 0, and the setters below drop what they are given.
int HeadSkinUIControl::CurTimeCount() const { return Data() ? Data()->curTimeCount : 0; }
void HeadSkinUIControl::SetCurTimeCount(int seconds) {
  if (auto* d = Data()) d->curTimeCount = std::max(0, seconds);
}
std::int64_t HeadSkinUIControl::LastTimeSpan() const { return Data() ? Data()->lastExitTimeSpan : 0; }
void HeadSkinUIControl::SetLastTimeSpan(std::int64_t stamp) {
  if (auto* d = Data()) d->lastExitTimeSpan = stamp;
}

// Replaces the remaining seconds rather than adding to them, despite the name.
void HeadSkinUIControl::AddTimeCount(int seconds) {
  SetCurTimeCount(seconds);
  if (refreshTimeCountShow && isPopUpOpen) refreshTimeCountShow();
  if (seconds <= 0 || !hasTicker_) return;
  timer_.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) I()->OnTick();
  });
}

// The tick from 1 to 0 refreshes the display before the ticker is removed, so the display does not
// stay at 1.
void HeadSkinUIControl::OnTick() {
  SetCurTimeCount(CurTimeCount() - 1);
  if (refreshTimeCountShow && isPopUpOpen) refreshTimeCountShow();
  if (CurTimeCount() <= 0) timer_.RemoveTimeCount();
}

// The pause stamp is taken off once: a stamp of 0 is no time, and one already
// applied would take the same pause off again.
void HeadSkinUIControl::TakeTimeAway() {
  if (LastTimeSpan() >= 1) {
    // With 60 seconds left and 25 elapsed, 35 remain; after 90 elapsed the setter's floor gives 0.
    SetCurTimeCount(CurTimeCount() - ElapsedWholeSeconds(Now(), LastTimeSpan()));
    SetLastTimeSpan(0);
  }
  if (CurTimeCount() > 0)
    AddTimeCount(CurTimeCount());
  else if (refreshTimeCountShow && isPopUpOpen)
    refreshTimeCountShow();
}

void HeadSkinUIControl::PauseGame(const GameFramework::ArgList& args) {
  // Pauses count only while the pop-up is open, and a message whose first argument is no bool is
  // ignored.
  if (!isPopUpOpen || args.empty()) return;
  const bool* paused = std::any_cast<bool>(&args[0]);
  if (!paused) return;
  if (*paused) {
    if (CurTimeCount() > 0) SetLastTimeSpan(Now());
  } else if (CurTimeCount() >= 1) {
    TakeTimeAway();
  }
}

void HeadSkinUIControl::OpenUI_init() {
  curUnlockSkinType = SkinType::headSkin;
  isStartLoadHeadSkinItem = isStartLoadHeadFrameSkinItem = false;
  // Set before TakeTimeAway, which refreshes the countdown only for an open pop-up.
  isPopUpOpen = true;
  if (CurTimeCount() > 0) TakeTimeAway();
}

// The remaining seconds stay in the record as they are, and the next OpenUI_init picks them up.
void HeadSkinUIControl::CloseUI() {
  timer_.RemoveTimeCount();
  RecyclePages();
  isStartLoadHeadSkinItem = isStartLoadHeadFrameSkinItem = false;
  isPopUpOpen = false;
}

}  // namespace Tolvane
