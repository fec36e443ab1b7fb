/*
 * Keeps a strip of chapter pages and a row of flags in step with the control's current chapter.
 * Show either rebuilds everything through Close and Build or refreshes the current page and
 * selects it. Pages and flags come from the pool through callbacks and are numbered by arrival, so
 * chapter k sits at position k - 1. Swipes and flag taps both tell the control first, then run
 * Select and Changed. Close replaces alive_, which cuts off callbacks belonging to the earlier
 * build.
 */
#include "game/meta/puzzles/views/DiamondChapterPage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/data/GameConsts.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/meta/puzzles/views/ChapterLayout.h"
#include "game/meta/puzzles/views/LevelPuzzleUI.h"
#include "game/meta/puzzles/views/PuzzleClips.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/widgets/UScrollRectHor.h"

namespace Tolvane {

namespace {
constexpr int kClickSound = 1101;
DiamondPuzzleUIControl& Ctrl() { return *DiamondPuzzleUIControl::I(); }
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
}  // namespace

// The owner outlives the controls and the pool at exit, so pages still on
// show are sent back when the game quits; after that there is nothing to release.
DiamondChapterPage::~DiamondChapterPage() {
  if (!pages.empty() || !flags.empty()) Close();
}

// Null while the current page is still on its way: with two pages here and chapter 3 current, 3 >
// 2 gives null.
DiamondChapterPage::Page* DiamondChapterPage::Current() {
  const int k = Ctrl().curChapterIndex;
  return k >= 1 && k <= static_cast<int>(pages.size()) ? &pages[static_cast<size_t>(k - 1)] : nullptr;
}

// Finds the scroll component on the strip's parent or adds and sets it up once. Null when the
// strip is gone or has no parent, so callers check it.
GameFramework::UScrollRectHor* DiamondChapterPage::Pager() {
  auto* area = area_.Get();
  auto* view = area ? area->parent() : nullptr;
  if (!view) return nullptr;
  PuzzleClips::Attach(PuzzleClips::Diamond, &view->gameObject());
  auto* s = view->gameObject().GetComponent<GameFramework::UScrollRectHor>();
  if (s) return s;
  s = view->gameObject().AddComponent<GameFramework::UScrollRectHor>();
  s->vertical = false;
  s->inertia = false;  // the snap places the page
  s->SetViewport(dynamic_cast<engine::RectTransform*>(view));
  s->SetContent(area);
  return s;
}

void DiamondChapterPage::Show(engine::RectTransform* area, engine::RectTransform* row,
                              std::function<void()> onPageChanged) {
  onPageChanged_ = std::move(onPageChanged);
  const auto& list = Ctrl().curNeedShowChapterDatas();
  if (!area || list.empty() || !Ctrl().curChapter()) {
    Close();
    return;
  }
  // Another strip, another row or a changed chapter count needs a full rebuild. Changes inside a
  // chapter do not, and only the current page takes them over below.
  if (area != area_.Get() || row != row_.Get() || built_ != list.size()) {
    Close();
    Build(area, row);
    return;
  }
  // Must come before Select, whose Show looks for the next piece in the page's copy of the
  // chapter.
  if (Page* p = Current(); p && p->chapter) Update(*p, *Ctrl().curChapter());
  Select(Ctrl().curChapterIndex, true);
}

void DiamondChapterPage::Build(engine::RectTransform* area, engine::RectTransform* row) {
  if (!quitHooked_) {
    quitHooked_ = true;
    // Tied to life_ and not to alive_: Close replaces alive_, so the handler would expire at the
    // first rebuild, and it is added only once.
    engine::Application::quitting().Add([life = std::weak_ptr<bool>(life_), this] {
      if (!life.expired()) Close();
    });
  }
  const auto& list = Ctrl().curNeedShowChapterDatas();
  const int n = static_cast<int>(list.size());
  area_ = engine::Ref<engine::RectTransform>(area);
  row_ = engine::Ref<engine::RectTransform>(row);
  built_ = list.size();  // a list that grew since rebuilds
  // No gap after the last page, so the scroll's end is the last page's snap point.
  area->SetSizeDelta({n * ChapterLayout::pageWidth + (n - 1) * ChapterLayout::pageSpace, area->sizeDelta().y});
  if (auto* pager = Pager()) {
    // Swiping only with more than one chapter.
    pager->horizontal = n > 1;
    std::weak_ptr<bool> alive = alive_;
    pager->SetData(
        [this, alive](int page) {
          // The pager counts from 0 and chapters from 1, so page 2 is chapter 3. Landing on the
          // chapter already current changes nothing.
          if (alive.expired() || page + 1 == Ctrl().curChapterIndex) return;
          Ctrl().ShowChapter(page + 1);
          Select(page + 1, false);  // the strip snaps there itself
          Changed();
        },
        nullptr, ChapterLayout::pageWidth, ChapterLayout::pageSpace);
    pager->ShowIndex(Ctrl().curChapterIndex - 1);
  }
  // Set before any page arrives, so a later Select of the same chapter does not slide the strip
  // again.
  shownIndex = Ctrl().curChapterIndex;
  std::weak_ptr<bool> alive = alive_;
  for (int k = 0; k < n; ++k)
    SpawnHomeListItem(UI::MainMenu::LevelPuzzleUI::kPagePath, [this, alive](engine::GameObject* go) {
      // Checked before this is touched, since the object may arrive after Close or after the owner
      // is gone. It then goes back to the pool unused.
      if (alive.expired()) {
        UnSpawnHomeListItem(go);
        return;
      }
      OnPageSpawned(go);
    });
  if (row && n > 1)
    for (int k = 0; k < n; ++k)
      SpawnHomeListItem(ABPATH::DiamondSpSelectItem, [this, alive](engine::GameObject* go) {
        if (alive.expired()) {
          UnSpawnHomeListItem(go);
          return;
        }
        OnFlagSpawned(go);
      });
}

void DiamondChapterPage::OnPageSpawned(engine::GameObject* go) {
  auto* area = area_.Get();
  const auto& list = Ctrl().curNeedShowChapterDatas();
  // The number of pages already here is the new page's place: the first to arrive gets p = 0 and
  // chapter index 1.
  const size_t p = pages.size();
  if (!go) return;
  if (!area || p >= list.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  Page page;
  // Page and loader share this one copy, so what Update writes into it reaches the loader as well.
  page.chapter = std::make_shared<ChapterData_S>(list[p]);
  page.chapter->index = static_cast<int>(p) + 1;
  page.item = std::make_unique<TolvaneItem>();
  page.item->InstantiateNoNewItem(go);
  ChapterLayout::PlacePage(*go, *area, static_cast<int>(p));
  go->transform().SetAsFirstSibling();
  go->SetActive(true);
  const bool current = page.chapter->index == Ctrl().curChapterIndex;
  if (page.chapter->AllPiecesCom()) {
    page.loader = std::make_unique<ChapterLoader_S>(&go->transform(), page.chapter);
  } else {
    page.loader = std::make_unique<ChapterLoader_S>(BlockTexture::Shared(), &go->transform(), page.chapter,
                                                    page.item.get());
    // Set before the load starts, because the loader tests onSelect as pieces arrive and when one
    // is clicked.
    page.loader->onSelect = [](int piece) { Ctrl().curSPBlockItemIndex = piece; };
    page.item->SetData(page.chapter);
    // Other unfinished pages load their pieces when Select first shows them.
    if (current) page.loader->LoadBlockItems({}, page.item.get());
  }
  // A distance below 2 keeps the neighbours: with chapter 3 current, 2, 3 and 4 are active.
  page.item->SetActive(std::abs(page.chapter->index - Ctrl().curChapterIndex) < 2);
  pages.push_back(std::move(page));
  if (current) pages.back().loader->Show(true);
}

void DiamondChapterPage::OnFlagSpawned(engine::GameObject* go) {
  auto* row = row_.Get();
  const auto& list = Ctrl().curNeedShowChapterDatas();
  const size_t p = flags.size();
  if (!go) return;
  if (!row || p >= list.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto flag = std::make_unique<DiamondSpSelectItem>();
  go->transform().SetParent(row, false);
  go->transform().SetLocalScale({1, 1, 1});
  if (auto* rt = RectOf(go)) {
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0, 0.5f});
  }
  go->SetActive(true);
  std::weak_ptr<bool> alive = alive_;
  flag->Bind(go, [this, alive](int k) {
    if (alive.expired() || k == Ctrl().curChapterIndex) return;
    AudioCtrl::Instance().PlayAudio(kClickSound);
    Ctrl().GotoShowChapter(k);
    Select(k, true);
    Changed();
  });
  ChapterData_S c = list[p];
  c.index = static_cast<int>(p) + 1;
  flag->SetData(c);
  flags.push_back(std::move(flag));
  // Run for each arrival, so the flags present so far are already placed and sized.
  RefreshSelectTab();
}

// Page k becomes current: its loader selects the next piece to uncover, the
// others let go of theirs, and only it and its neighbours stay active.
void DiamondChapterPage::Select(int k, bool slide) {
  if (slide && k != shownIndex)
    if (auto* pager = Pager()) pager->ShowIndex(k - 1);
  shownIndex = k;
  // Pages still to arrive are not in this list; OnPageSpawned compares them with the current
  // chapter itself.
  for (auto& p : pages) {
    const int index = p.chapter->index;
    if (p.loader) p.loader->Show(index == k);
    if (p.item) p.item->SetActive(std::abs(index - k) < 2);
  }
  RefreshSelectTab();
}

void DiamondChapterPage::RefreshSelectTab() {
  auto* row = row_.Get();
  if (!row || flags.empty()) return;
  const auto& list = Ctrl().curNeedShowChapterDatas();
  const int n = static_cast<int>(list.size());
  const int cur = Ctrl().curChapterIndex;
  const auto x = ChapterLayout::DiamondFlagX(n, cur);
  const float width = ChapterLayout::DiamondFlagContentWidth(n);
  row->SetSizeDelta({width, row->sizeDelta().y});
  for (size_t i = 0; i < flags.size() && i < x.size(); ++i) {
    auto& f = *flags[i];
    // Flags hold their own copies of the chapters, and the lock state is the one value renewed
    // here.
    if (i < list.size()) f.chapterData.isUnlock = list[i].isUnlock;
    f.RefreshSelect();
    if (auto* rt = RectOf(f.gameObject())) rt->SetAnchoredPosition({x[i], 0});
    if (!f.isSelect) continue;
    // The current flag is kept inside the row's window.
    const float a = row->anchoredPosition().x, b = x[i];
    if (a + b > ChapterLayout::flagViewWidth)
      row->SetAnchoredPosition({-std::min(b, width - ChapterLayout::flagViewWidth), row->anchoredPosition().y});
    else if (a + b < 0)
      row->SetAnchoredPosition({-std::max(b - 814, 0.0f), row->anchoredPosition().y});
  }
}

// Pieces uncovered since the last look play their reveal; the last one's
// reveal ends on the whole picture.
void DiamondChapterPage::Update(Page& p, const ChapterData_S& now) {
  // Old and new records are compared before the copy is overwritten, or no difference would be
  // left. Old records {done, open, open} against new {done, done, open} give piece 1.
  std::vector<int> uncovered;
  const auto& before = p.chapter->spuzzleLevelDataRecords;
  for (size_t k = 0; k < before.size() && k < now.spuzzleLevelDataRecords.size(); ++k)
    if (!before[k].isCom && now.spuzzleLevelDataRecords[k].isCom) uncovered.push_back(static_cast<int>(k));
  // The page keeps its own chapter number, since the assignment also copies the index of the
  // incoming chapter.
  const int index = p.chapter->index;
  *p.chapter = now;
  p.chapter->index = index;
  if (!p.loader) return;
  bool played = false;
  for (int piece : uncovered)
    for (auto& b : p.loader->sPBlockItems)
      if (b->levelIndex == piece) {
        b->PlayShowAnim();
        played = true;
      }
  // None of the newly uncovered pieces was loaded, so no reveal will lead to the whole picture. A
  // chapter that is now complete drops its pieces and shows the picture directly.
  if (!played && !uncovered.empty() && p.chapter->AllPiecesCom() && p.item) {
    p.loader->RecycleItems();
    p.item->SetimgSpuzzleShow(true);
  }
}

void DiamondChapterPage::Changed() {
  // Runs a copy, since the callback may call Show, which replaces onPageChanged_ while it would
  // still be running.
  if (auto f = onPageChanged_) f();
}

// Leaves onPageChanged_ alone, because Show stores the new one before it calls Close and Build.
void DiamondChapterPage::Close() {
  alive_ = std::make_shared<bool>(true);  // late pages and flags find nothing
  for (auto& f : flags) f->Recycle();
  flags.clear();
  for (auto& p : pages) {
    // The loader goes first: it holds a plain pointer to the item, and its pieces must leave the
    // page object before that returns to the pool.
    p.loader.reset();  // releases its pieces
    if (p.item) p.item->Recycle();
  }
  pages.clear();
  // No longer matches a filled list, so the next Show builds again.
  built_ = 0;
  area_.Reset();
  row_.Reset();
  shownIndex = 0;
}

}  // namespace Tolvane
