#include "game/meta/puzzles/views/DiamondChapterPage.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/meta/puzzles/views/LevelPuzzleUI.h"
#include "game/screens/home/HomeListPool.h"

namespace Tolvane {

namespace {
DiamondPuzzleUIControl& Ctrl() { return *DiamondPuzzleUIControl::I(); }
}  // namespace

// The owner outlives the controls and the pool at exit, so a page still on
// show is sent back when the game quits; after that there is nothing to release.
DiamondChapterPage::~DiamondChapterPage() {
  if (page || loader) Close();
}

void DiamondChapterPage::Show(engine::RectTransform* area) {
  const ChapterData_S* cur = area ? Ctrl().curChapter() : nullptr;
  const int index = cur ? Ctrl().curChapterIndex : 0;
  if (!cur || index != shownIndex || area != area_.Get()) Close();
  if (!cur) return;
  if (shownIndex != 0) {
    Update(*cur);
    return;
  }
  if (!quitHooked_) {
    quitHooked_ = true;
    engine::Application::quitting().Add([life = std::weak_ptr<bool>(life_), this] {
      if (!life.expired()) Close();
    });
  }
  shownIndex = index;
  area_ = engine::Ref<engine::RectTransform>(area);
  chapter = std::make_shared<ChapterData_S>(*cur);
  SpawnHomeListItem(UI::MainMenu::LevelPuzzleUI::kPagePath,
                    [this, alive = std::weak_ptr<bool>(alive_), index](engine::GameObject* go) {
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

// Pieces uncovered since the last look play their reveal; the last one's
// reveal ends on the whole picture.
void DiamondChapterPage::Update(const ChapterData_S& now) {
  std::vector<int> uncovered;
  const auto& before = chapter->spuzzleLevelDataRecords;
  for (size_t k = 0; k < before.size() && k < now.spuzzleLevelDataRecords.size(); ++k)
    if (!before[k].isCom && now.spuzzleLevelDataRecords[k].isCom) uncovered.push_back(static_cast<int>(k));
  *chapter = now;
  if (!loader) return;
  loader->Show(true);  // the next covered piece is selected
  bool played = false;
  for (int piece : uncovered)
    for (auto& b : loader->sPBlockItems)
      if (b->levelIndex == piece) {
        b->PlayShowAnim();
        played = true;
      }
  if (!played && !uncovered.empty() && chapter->AllPiecesCom() && page) {
    loader->RecycleItems();
    page->SetimgSpuzzleShow(true);
  }
}

void DiamondChapterPage::Close() {
  alive_ = std::make_shared<bool>(true);  // late pages and pieces find nothing
  loader.reset();                         // releases its pieces
  if (page) page->Recycle();
  page.reset();
  chapter.reset();
  area_.Reset();
  shownIndex = 0;
}

}  // namespace Tolvane
