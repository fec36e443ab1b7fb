#include "game/meta/puzzles/views/DiamondChapterPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/meta/puzzles/views/LevelPuzzleUI.h"
#include "game/screens/home/HomeListPool.h"

namespace Tolvane {

namespace {
DiamondPuzzleUIControl& Ctrl() { return *DiamondPuzzleUIControl::I(); }
}  // namespace

DiamondChapterPage::~DiamondChapterPage() { Close(); }

void DiamondChapterPage::Show(engine::RectTransform* area) {
  const ChapterData_S* cur = area ? Ctrl().curChapter() : nullptr;
  const int index = cur ? Ctrl().curChapterIndex : 0;
  if (!cur || index != shownIndex || area != area_.Get()) Close();
  if (!cur) return;
  if (shownIndex != 0) {
    *chapter = *cur;
    if (loader) loader->Show(true);
    return;
  }
  shownIndex = index;
  area_ = engine::Ref<engine::RectTransform>(area);
  chapter = std::make_shared<ChapterData_S>(*cur);
  Ctrl().onPieceUncovered = [this, alive = std::weak_ptr<bool>(alive_)](int c, int p) {
    if (!alive.expired()) OnPieceUncovered(c, p);
  };
  SpawnHomeListItem(UI::MainMenu::LevelPuzzleUI::kPagePath,
                    [this, alive = std::weak_ptr<bool>(alive_), index = shownIndex](engine::GameObject* go) {
                      // A page for a chapter no longer on show goes back.
                      if (alive.expired() || index != shownIndex || page) {
                        UnSpawnHomeListItem(go);
                        return;
                      }
                      OnPageSpawned(go);
                    });
}

void DiamondChapterPage::OnPageSpawned(engine::GameObject* go) {
  auto* area = area_.Get();
  if (!go) return;
  if (!area || !chapter) {
    UnSpawnHomeListItem(go);
    return;
  }
  page = std::make_unique<TolvaneItem>();
  page->InstantiateNoNewItem(go);
  go->transform().SetParent(area, false);
  go->transform().SetAsFirstSibling();  // the window's lock cover stays on top
  const float w = PieceGeometry::mainTexSizeW, h = PieceGeometry::mainTexSizeH;
  const float scale = area->rect().width > 0 ? area->rect().width / w : 1;
  go->transform().SetLocalScale({scale, scale, 1});
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({0, 0});
  }
  go->SetActive(true);
  if (chapter->AllPiecesCom()) {
    loader = std::make_unique<ChapterLoader_S>(&go->transform(), chapter);
    return;
  }
  loader = std::make_unique<ChapterLoader_S>(BlockTexture::Shared(), &go->transform(), chapter, page.get());
  loader->onSelect = [](int piece) { Ctrl().curSPBlockItemIndex = piece; };
  page->SetData(chapter);
  loader->LoadBlockItems({}, page.get());
  loader->Show(true);
}

void DiamondChapterPage::OnPieceUncovered(int chapterIndex, int piece) {
  const ChapterData_S* cur = Ctrl().curChapter();
  if (!cur || !chapter || chapterIndex != shownIndex) return;
  *chapter = *cur;
  if (!loader) return;
  for (auto& b : loader->sPBlockItems)
    if (b->levelIndex == piece) {
      b->PlayShowAnim();  // its end shows the whole picture after the last piece
      return;
    }
  if (chapter->AllPiecesCom() && page) {
    loader->RecycleItems();
    page->SetimgSpuzzleShow(true);
  }
}

void DiamondChapterPage::Close() {
  alive_ = std::make_shared<bool>(true);  // late pages and pieces find nothing
  if (DiamondPuzzleUIControl::HasInstance()) Ctrl().onPieceUncovered = nullptr;
  loader.reset();  // releases its pieces
  if (page) page->Recycle();
  page.reset();
  chapter.reset();
  area_.Reset();
  shownIndex = 0;
}

}  // namespace Tolvane
