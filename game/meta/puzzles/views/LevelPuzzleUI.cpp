/*
 * Runs a swipeable screen of puzzle chapters set inside a host page, with a second panel of reward
 * cells. Awake reads the host and outer scroll from the opening arguments, Refresh moves the
 * screen under the host and builds the pages, and OpenLater wires the buttons. The current chapter
 * number lives in LevelPuzzleUICtrl and counts from 1, while pages, loaders and pager count from
 * 0. Page turns go through ShowChapter, which stores that number before redrawing flags, arrows
 * and pages. Pages, flags and cells are pooled objects whose spawn callbacks test alive_, and
 * CloseUIBefore hands them back.
 */
#include "game/meta/puzzles/views/LevelPuzzleUI.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UpdateManager.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/ChapterLayout.h"
#include "game/meta/puzzles/views/LevelPuzzleUICtrl.h"
#include "game/meta/puzzles/views/PuzzleClips.h"
#include "game/screens/home/DiamondPuzzleUI.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/widgets/BgSkinView.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/UIDragEventPass.h"
#include "ui/widgets/UScrollRectHor.h"

namespace Tolvane::UI::MainMenu {

namespace {
constexpr int kClickSound = 1101;
// The cells keep their full 358-wide layout, drawn smaller to fit two to a row.
constexpr float kCellScale = 0.85f;
// Outer cell size after scaling: 358 * 0.85 = 304.3 wide and 456 * 0.85 = 387.6 high.
// LayoutRewards spaces the cells by it, and OnRewardSpawned divides the scale out again for the
// size delta.
constexpr float kCellW = RewardSPuzzleShow::iconWidth * kCellScale, kCellH = 456 * kCellScale, kCellGap = 20;
constexpr int kCellColumns = 2;
constexpr const char* kBgSkinKey = "LevelPuzzleUI.RefreshBgSkin";

LevelPuzzleUICtrl& Ctrl() { return LevelPuzzleUICtrl::Instance(); }
SpuzzleLevelControl& Mode() { return *SpuzzleLevelControl::I(); }
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
// Passes over null and objects already in the wanted state, so a Get() result can go in untested.
void Show(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
std::string DayDot(const GameFramework::LocalDateTime& t) {
  return DiamondPuzzleUI::DayStrDot({t.Year(), t.Month(), t.Day()});
}
}  // namespace

LevelPuzzleUI::LevelPuzzleUI() {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void LevelPuzzleUI::Register() { GameFramework::UIScreenRegistry::Register<LevelPuzzleUI>(); }

void LevelPuzzleUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the opener
  // must pass exactly a RectTransform* first and a GameObject* second. With no usable host,
  // Refresh leaves the screen under its present parent.
  if (auto* const* host = _args.empty() ? nullptr : std::any_cast<engine::RectTransform*>(&_args[0]); host && *host)
    host_ = engine::Ref<engine::RectTransform>(*host);
  if (auto* const* src = _args.size() < 2 ? nullptr : std::any_cast<engine::GameObject*>(&_args[1]); src && *src)
    parentScroll_ = engine::Ref<engine::GameObject>(*src);
  // The row needs its layout before any flag is spawned: InstantSelectFlag only looks the
  // component up and skips the arranging when it finds none.
  ChapterFlagRow(Get("objSelectTab"));
  BgSkinView::Gather(*this);
  // The reward cells scroll up and down; a drag across turns the home's pages.
  GameFramework::UIDragEventPass::MakeVerticalList(Get("RewardScrollView"), RectOf(Get("objContent")));
}

// A second call returns the layout already on the row with its settings untouched. A null row
// gives null.
GameFramework::MidLayoutMono* ChapterFlagRow(engine::GameObject* tab) {
  if (!tab) return nullptr;
  if (auto* m = tab->GetComponent<GameFramework::MidLayoutMono>()) return m;
  auto* m = tab->AddComponent<GameFramework::MidLayoutMono>();
  m->perItemW = m->perItemH = 28;
  m->horGap = 18;
  m->IsContentFix = false;
  return m;
}

void LevelPuzzleUI::Refresh() {
  auto* go = gameObject();
  if (!go) return;
  if (auto* host = host_.Get()) {
    engine::Transform& t = go->transform();
    t.SetParent(host, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&t)) {
      // Anchors at opposite corners with a zero size delta make the screen exactly as large as the
      // host, and keep it so when the host is resized.
      rt->SetAnchors({0, 0}, {1, 1});
      rt->SetAnchoredPosition({0, 0});
      rt->SetSizeDelta({0, 0});
    }
    // The page's own placeholder texts give way to the screen.
    for (int i = 0; i < host->childCount(); ++i)
      if (auto& child = host->GetChild(i)->gameObject(); &child != go) child.SetActive(false);
  }
  // Inserted, the screen draws and takes taps as part of the home's page.
  if (auto* ray = go->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(ray);
  // The raycaster is removed before the canvas it works on. On a later Refresh both lookups find
  // nothing, so these steps can be repeated.
  if (auto* canvas = go->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
  UIRrfresh();
  const bool centred = DiamondPuzzleUI::TitleCentred(LangSource::CurrentLang());
  Show(Get("TitleText_C"), centred);
  Show(Get("TitleText_R"), !centred);
  for (const char* t : {"TitleText_C", "TitleText_R"})
    if (auto* text = Get<engine::Text>(t)) text->SetText(LangSource::Get("EndgameModelLevelBtn"));
  if (auto* sort = Get<engine::Text>("texSort")) sort->SetText(LangSource::Get("SpuzzleUI_Sort01"));
  sortByTime = true;
}

void LevelPuzzleUI::OpenLater() {
  // Click handlers hold the screen weakly, so a button cannot keep it alive and a click after its
  // end does nothing. The locked pointer keeps it alive for the length of a handler, which matters
  // for OnStartClick because that closes the screen.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto bind = [&](const char* name, void (LevelPuzzleUI::*fn)()) {
    if (auto* b = Get(name))
      GameFramework::UIExtension::AddClick(b, [weak, fn] {
        auto self = std::static_pointer_cast<LevelPuzzleUI>(weak.lock());
        if (!self) return;
        AudioCtrl::Instance().PlayAudio(kClickSound);
        ((*self).*fn)();
      });
  };
  bind("btnNext", &LevelPuzzleUI::ShowNextChapter);
  bind("btnPre", &LevelPuzzleUI::ShowPreChapter);
  bind("btnStart", &LevelPuzzleUI::OnStartClick);
  bind("btnReward", &LevelPuzzleUI::StartLoadRewards);
  bind("btnBack", &LevelPuzzleUI::CloseUIBeforeRewards);
  bind("btnSort", &LevelPuzzleUI::OnSortClick);
  if (auto* pass = Get<GameFramework::UIDragEventPass>("RewardScrollView")) pass->parentScroll = parentScroll_;
  BgSkinView::Follow(shared_from_this(), kBgSkinKey,
                     [](GameFramework::BaseUI& s) { BgSkinView::Refresh(s.shared_from_this()); });
}

// ---------------------------------------------------------------- pages

GameFramework::UScrollRectHor* LevelPuzzleUI::Pager() {
  // Finds the scroll or makes it once, on the picture area as viewport with the page strip as
  // content. Null when the area is missing, so callers test the result.
  auto* view = Get("objPicture");
  if (!view) return nullptr;
  PuzzleClips::Attach(PuzzleClips::Collection, view);
  auto* s = view->GetComponent<GameFramework::UScrollRectHor>();
  if (!s) {
    s = view->AddComponent<GameFramework::UScrollRectHor>();
    s->vertical = false;
    s->SetViewport(RectOf(view));
    s->SetContent(RectOf(Get("imgSPuzzle")));
    std::weak_ptr<bool> alive = alive_;
    s->SetData(
        [this, alive](int page) {
          // The pager reports pages from 0, chapters count from 1. The arrow buttons store the new
          // chapter before they slide the pager, so a report of that same page is ignored and the
          // flags are not rebuilt twice. The token goes dead once CloseUIBefore replaces alive_.
          if (!alive.expired() && page + 1 != Ctrl().curChapterIndex) ShowChapter(page + 1);
        },
        parentScroll_.Get(), ChapterLayout::pageWidth, ChapterLayout::pageSpace);
  }
  return s;
}

void LevelPuzzleUI::UIRrfresh() {
  auto& ctrl = Ctrl();
  // The controller's list must be filled before Refresh; with an empty list no page, flag or arrow
  // is touched.
  const auto& list = ctrl.curNeedShowChapterDatas;
  if (list.empty()) return;
  const int n = static_cast<int>(list.size());
  auto* area = RectOf(Get("imgSPuzzle"));
  // n pages have n - 1 gaps between them, so three chapters need 3 * pageWidth + 2 * pageSpace.
  // The height stays as it was.
  if (area) area->SetSizeDelta({ChapterLayout::pageWidth * n + ChapterLayout::pageSpace * (n - 1), area->sizeDelta().y});
  // Swiping pages only with more than one chapter; else the swipe goes to the home's pages.
  if (auto* pager = Pager()) pager->horizontal = n > 1;
  // Settles the current chapter before anything is drawn or spawned, since ShowChapter and
  // OnPageSpawned both read curChapterIndex.
  ctrl.ChooseCurChapter();
  chapterLoaders.clear();
  // Loaders get one empty slot per chapter up front, while chapterPageItems grows as objects
  // arrive. ShowChapter therefore tests each loader slot for null but no page item.
  chapterLoaders.resize(list.size());
  chapterPageItems.clear();
  InitShowChapter();
  std::weak_ptr<bool> alive = alive_;
  for (int k = 0; k < n; ++k)
    SpawnHomeListItem(kPagePath, [this, alive](engine::GameObject* go) {
      if (alive.expired()) {
        UnSpawnHomeListItem(go);
        return;
      }
      OnPageSpawned(go);
    });
}

void LevelPuzzleUI::OnPageSpawned(engine::GameObject* go) {
  auto& ctrl = Ctrl();
  auto* area = RectOf(Get("imgSPuzzle"));
  // Objects are interchangeable, so the count of pages already placed decides which chapter this
  // one gets, not the order of the requests. An object beyond the last chapter goes back to the
  // pool.
  const size_t p = chapterPageItems.size();
  if (!go || !area || p >= ctrl.curNeedShowChapterDatas.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto item = std::make_unique<TolvaneItem>();
  item->InstantiateNoNewItem(go);
  ChapterLayout::PlacePage(*go, *area, static_cast<int>(p));
  go->SetActive(true);
  const auto chapter = ctrl.curNeedShowChapterDatas[p];
  chapter->index = static_cast<int>(p) + 1;
  // Taken before the move below empties item; the page itself stays at the same address inside the
  // vector's unique_ptr.
  TolvaneItem* page = item.get();
  chapterPageItems.push_back(std::move(item));
  const bool current = chapter->index == ctrl.curChapterIndex;
  // Pieces are needed while the chapter is unfinished, and also on the current page when a piece
  // index is pending in curComLevelBlockIndex, even if that piece finished the chapter. Other
  // finished chapters get the loader without a page or block texture. Only the current page loads
  // its pieces here.
  if (!chapter->AllPiecesCom() || (current && ctrl.curComLevelBlockIndex != -1)) {
    auto loader = std::make_unique<ChapterLoader_S>(BlockTexture::Shared(), &go->transform(), chapter, page);
    if (current) loader->LoadBlockItems({}, page);
    page->SetData(chapter);
    chapterLoaders[p] = std::move(loader);
  } else {
    chapterLoaders[p] = std::make_unique<ChapterLoader_S>(&go->transform(), chapter);
  }
  // Only the current page and its direct neighbours stay active. With chapter 3 current, p = 1, 2
  // and 3 pass, which are chapters 2, 3 and 4.
  page->SetActive(std::abs(static_cast<int>(p) - (ctrl.curChapterIndex - 1)) < 2);
  // InitShowChapter ran while the loader slots were still empty, so the current loader has to be
  // shown here.
  if (current) chapterLoaders[p]->Show(true);
}

void LevelPuzzleUI::InitShowChapter() {
  ShowChapter(Ctrl().curChapterIndex);
  PlacePages();
}

// The picture area slides to the current page.
void LevelPuzzleUI::PlacePages() {
  if (auto* pager = Pager()) pager->ShowIndex(Ctrl().curChapterIndex - 1);
}

// Expects n from 1 to the number of chapters and does not check it. The number is stored first
// because the flags and arrows are drawn from it. The pager is not moved: a swipe has already
// moved it, and the button handlers call PlacePages afterwards.
void LevelPuzzleUI::ShowChapter(int n) {
  auto& ctrl = Ctrl();
  ctrl.curChapterIndex = n;
  InstantSelectFlag();
  RefreshSelectFlag();
  for (size_t p = 0; p < chapterLoaders.size(); ++p)
    if (chapterLoaders[p]) chapterLoaders[p]->Show(static_cast<int>(p) + 1 == n);
  for (size_t p = 0; p < chapterPageItems.size(); ++p)
    chapterPageItems[p]->SetActive(std::abs(static_cast<int>(p) - (n - 1)) < 2);
}

void LevelPuzzleUI::ShowPreChapter() {
  const int n = Ctrl().curChapterIndex;
  if (n <= 1) return;
  ShowChapter(n - 1);
  PlacePages();
}

void LevelPuzzleUI::ShowNextChapter() {
  const int n = Ctrl().curChapterIndex;
  if (n >= static_cast<int>(Ctrl().curNeedShowChapterDatas.size())) return;
  ShowChapter(n + 1);
  PlacePages();
}

// Rebuilds the whole row on each page turn, because the window of chapter numbers can shift with
// the current chapter. Old flags return to the pool before new ones are requested.
void LevelPuzzleUI::InstantSelectFlag() {
  auto* row = Get("objSelectTab");
  for (auto& f : flags)
    if (auto* go = f.Get()) UnSpawnHomeListItem(go);
  flags.clear();
  flagChapterNums = Ctrl().FlagChapterNums();
  if (!row) return;
  // Built at once from the pool's template, so the row never shows stale flags.
  std::weak_ptr<bool> alive = alive_;
  for (size_t k = 0; k < flagChapterNums.size(); ++k)
    SpawnHomeListItem(kFlagPath, [this, alive, k](engine::GameObject* go) {
      // The row is looked up again when the object arrives, and k is tested against the present
      // numbers, which a later rebuild may have made fewer.
      auto* row = alive.expired() ? nullptr : Get("objSelectTab");
      if (!row || k >= flagChapterNums.size()) {
        UnSpawnHomeListItem(go);
        return;
      }
      go->transform().SetParent(&row->transform(), false);
      go->transform().SetLocalScale({1, 1, 1});
      go->SetActive(true);
      flags.emplace_back(go);
      if (auto* on = go->transform().childCount() > 0 ? &go->transform().GetChild(0)->gameObject() : nullptr) {
        // The highlight follows the home in use.
        const char* look = HomeServices()->NHomeMenuIsOpen() ? "qyx_xstz_qe3" : "qyx_xstz_qe1";
        GameFramework::UIExtension::SetSprite(on->GetComponent<engine::Image>(), look, "OnlineLevelModel");
        on->SetActive(flagChapterNums[k] == Ctrl().curChapterIndex);
      }
      // Laid out again after each flag, so the row is arranged for however many have arrived.
      if (auto* m = row->GetComponent<GameFramework::MidLayoutMono>()) m->ResetLayOut();
    });
}

void LevelPuzzleUI::RefreshSelectFlag() {
  auto& ctrl = Ctrl();
  const auto chapter = ctrl.CurChapter();
  const int c = static_cast<int>(ctrl.curNeedShowChapterDatas.size());
  const int n = ctrl.curChapterIndex;
  Show(Get("btnPre"), n > 1);
  Show(Get("btnNext"), n < c);
  // True while pieces are still to be won. The start button and the completed mark exclude each
  // other, and with no current chapter both are hidden and the texts keep their last content.
  const bool covered = chapter && !chapter->AllPiecesCom();
  Show(Get("btnStart"), covered);
  Show(Get("objCom"), chapter && !covered);
  if (!chapter) return;
  if (auto* t = Get<engine::Text>("texActivityName")) t->SetText(LangSource::Get(chapter->acticityNameKey));
  if (auto* t = Get<engine::Text>("texPuzzleName"))
    t->SetText(chapter->showActivityNum > 1 ? LevelPuzzleUICtrl::GetCurChapterName(chapter->tolvaneNameKey)
                                            : std::string());
  // The texture may arrive after the image is gone, so the callback holds a checked reference
  // instead of a raw pointer.
  engine::Ref<engine::RawImage> topic(Get<engine::RawImage>("imgTopic"));
  Mode().LoadIcon(chapter->showActivityTexName, [topic](engine::Texture2D* t) {
    if (!topic || !t) return;
    topic->SetTexture(t);
    topic->SetColor(engine::Color::white());
  });
  if (!covered)
    if (auto* t = Get<engine::Text>("texGetComTime"))
      t->SetText(GameFramework::FormatMessage(LangSource::Get("Spuzzle_ComData"), DayDot(chapter->getTimeDateTime)));
}

void LevelPuzzleUI::OnStartClick() {
  auto& ctrl = Ctrl();
  const auto chapter = ctrl.CurChapter();
  if (!chapter || chapter->AllPiecesCom()) return;
  auto& mode = Mode();
  mode.curChapterData = chapter;
  // Keeps the piece index the mode already has if it lies inside this chapter and is unwon;
  // otherwise the result of CheckAllLevelIsCom replaces it. With 9 pieces, an index of 4 stays if
  // piece 4 is unwon, but becomes 2 if it is won and the check returns 2. The range tests must
  // come before the record lookup, which would otherwise read outside the list.
  if (chapter->CheckAllLevelIsCom() >= 0 &&
      (mode.curSPBlockItemIndex < 0 || mode.curSPBlockItemIndex >= chapter->LevelNum ||
       chapter->spuzzleLevelDataRecords[static_cast<size_t>(mode.curSPBlockItemIndex)].isCom))
    mode.curSPBlockItemIndex = chapter->CheckAllLevelIsCom();  // never a won piece
  // Drops the pending won piece, so the next build of the pages does not treat it as just won.
  ctrl.curComLevelBlockIndex = -1;
  mode.EnterModel();
  CloseSelf();
}

// ---------------------------------------------------------------- rewards

void LevelPuzzleUI::OpenRewards(bool open) {
  // Both panels stay built and only swap visibility, so going back to the chapters needs no
  // reload.
  Show(Get("objSpuzzleLevel"), !open);
  Show(Get("objRewards"), open);
  for (const char* t : {"TitleText_C", "TitleText_R"})
    if (auto* text = Get<engine::Text>(t)) text->SetText(LangSource::Get(open ? "SpuzzleUI_Btn" : "EndgameModelLevelBtn"));
}

void LevelPuzzleUI::CloseUIBeforeRewards() { OpenRewards(false); }

void LevelPuzzleUI::StartLoadRewards() {
  OpenRewards(true);
  if (isRewardsLoaded) return;
  // Set before the spawn loop because the callback tests it; set afterwards, objects delivered at
  // once would be sent back. CloseUIBefore clears it, so the cells are built once per opening.
  isRewardsLoaded = true;
  rewardChapters = Ctrl().BuildRewardChapters();
  rewardCells.clear();
  std::weak_ptr<bool> alive = alive_;
  for (size_t k = 0; k < rewardChapters.size(); ++k)
    SpawnHomeListItem(kRewardPath, [this, alive](engine::GameObject* go) {
      if (alive.expired() || !isRewardsLoaded || !Get("objContent")) {
        UnSpawnHomeListItem(go);
        return;
      }
      OnRewardSpawned(go);
    });
}

void LevelPuzzleUI::OnRewardSpawned(engine::GameObject* go) {
  // As with the pages, arrival order picks the chapter. This keeps rewardCells[k] matched to
  // rewardChapters[k], which LayoutRewards relies on.
  const size_t k = rewardCells.size();
  if (!go || k >= rewardChapters.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto* grid = Get("objContent");
  go->transform().SetParent(&grid->transform(), false);
  go->transform().SetLocalScale({kCellScale, kCellScale, 1});
  go->SetActive(true);
  if (auto* rt = RectOf(go)) rt->SetSizeDelta({kCellW / kCellScale, kCellH / kCellScale});
  rewardCells.push_back(std::make_unique<RewardSPuzzleShow>(go));
  rewardCells.back()->SetData_M(rewardChapters[k]);
  // Positions are set once, when the last cell has arrived.
  if (rewardCells.size() == rewardChapters.size()) LayoutRewards();
}

void LevelPuzzleUI::LayoutRewards() {
  std::vector<std::pair<SpuzzleChapterPtr, engine::Ref<engine::GameObject>>> both;
  for (size_t k = 0; k < rewardCells.size() && k < rewardChapters.size(); ++k)
    both.emplace_back(rewardChapters[k], engine::Ref<engine::GameObject>(rewardCells[k]->gameObject()));
  // A copy is sorted, so rewardChapters keeps its index match with rewardCells. Cells are then
  // found by chapter pointer. If the sort button is used before all cells have arrived, the
  // missing ones are skipped and the last arrival lays everything out again.
  auto order = rewardChapters;
  LevelPuzzleUICtrl::SortRewardByTime(order, sortByTime);
  for (size_t k = 0; k < order.size(); ++k) {
    auto it = std::find_if(both.begin(), both.end(), [&](const auto& b) { return b.first == order[k]; });
    if (it == both.end()) continue;
    auto* rt = RectOf(it->second.Get());
    if (!rt) continue;
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    const int col = static_cast<int>(k) % kCellColumns, row = static_cast<int>(k) / kCellColumns;
    const float centre = (static_cast<float>(kCellColumns) - 1) / 2;
    // Offsets run from the grid's top centre. With two columns the centre is 0.5, so cells sit at
    // -162.15 and +162.15 (half of 304.3 + 20). The first row starts at -20, the second at -427.6.
    rt->SetAnchoredPosition({(static_cast<float>(col) - centre) * (kCellW + kCellGap), -kCellGap - row * (kCellH + kCellGap)});
    rt->SetSiblingIndex(static_cast<int>(k));
  }
  // The grid is as tall as its rows, so the list scrolls to the last one and no further.
  if (auto* grid = RectOf(Get("objContent"))) {
    // Rounds up, so 5 cells give (5 + 1) / 2 = 3 rows and a height of 20 + 3 * 407.6 = 1242.8.
    const int rows = (static_cast<int>(order.size()) + kCellColumns - 1) / kCellColumns;
    grid->SetSizeDelta({grid->sizeDelta().x, kCellGap + rows * (kCellH + kCellGap)});
  }
}

void LevelPuzzleUI::OnSortClick() {
  sortByTime = !sortByTime;
  if (auto* sort = Get<engine::Text>("texSort"))
    sort->SetText(LangSource::Get(sortByTime ? "SpuzzleUI_Sort01" : "SpuzzleUI_Sort02"));
  if (auto* arrow = Get("imgSort")) arrow->transform().SetLocalScale({1, sortByTime ? 1.0f : -1.0f, 1});
  LayoutRewards();
}

// ---------------------------------------------------------------- closing

void LevelPuzzleUI::CloseBefore() {
  // Must use the key given to Follow in OpenLater. The screen's own objects are handed back before
  // the base class closes.
  BgSkinView::Unfollow(kBgSkinKey);
  CloseUIBefore();
  BaseUI::CloseBefore();
}

void LevelPuzzleUI::CloseUIBefore() {
  // The old token had no other owner, so replacing it expires the weak copies in all pending
  // callbacks.
  alive_ = std::make_shared<bool>(true);  // pool objects still on their way go back
  for (auto& f : flags)
    if (auto* go = f.Get()) UnSpawnHomeListItem(go);
  flags.clear();
  // Loaders go before the pages, because they were given raw pointers to the page items and their
  // transforms.
  chapterLoaders.clear();  // each loader releases its pieces
  for (auto& p : chapterPageItems) p->Recycle();
  chapterPageItems.clear();
  for (auto& c : rewardCells) c->Recycle();
  rewardCells.clear();
  isRewardsLoaded = false;
}

void RegisterLevelPuzzleUI() { LevelPuzzleUI::Register(); }

}  // namespace Tolvane::UI::MainMenu
