/*
 * Builds one chapter's page, either as a single picture or as a square of pooled pieces, and
 * handles selection on it. LoadBlockItems starts the Spawn routine, each arriving object passes
 * through AdoptBlock and OnBlockSpawned, and the last one fires AfterLoadOver. The current level
 * and chapter live in the activity control, shared by all pages, so Show and ClickBlockImg write
 * there. RecycleItems ends a page: it cuts off late callbacks, returns the pieces and destroys the
 * container.
 */
#include "game/meta/puzzles/views/ChapterLoader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "framework/UpdateManager.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUICtrl.h"
#include "game/screens/home/HomeListPool.h"

namespace Tolvane {

namespace {
OnlineALevelCtrl& Act() { return *OnlineALevelCtrl::I(); }
int ShownChapter() { return OnlineLevelPuzzleUICtrl::Instance().curChapterIndex; }
}  // namespace

ChapterLoader::ChapterLoader(const BlockTexture& table, engine::Transform* area, std::shared_ptr<ChapterData> chapter)
    : blockTexture(&table), chapterData(std::move(chapter)) {
  Index = chapterData ? chapterData->index : 0;
  auto* rt = MakeContainer(area, std::to_string(Index));
  SetSide(chapterData ? chapterData->LevelNum : 0);
  // The screen starts the pieces itself.
  isHaveStartLoadSpblockItems = true;
  // A page made for a chapter other than the one shown starts hidden; ShowChapter switches it on
  // later.
  rt->gameObject().SetActive(Index == ShownChapter());
}

ChapterLoader::ChapterLoader(engine::Transform* area, std::shared_ptr<ChapterData> chapter)
    : chapterData(std::move(chapter)) {
  Index = chapterData ? chapterData->index : 0;
  auto* rt = MakeContainer(area, std::to_string(Index));
  MakePicture();
  isHaveStartLoadSpblockItems = true;
  if (chapterData)
    texKey_ = chapterData->LoadTex([img = spuzzleImg](engine::Texture2D* t) {
      if (img && t) img->SetTexture(t);
    });
  rt->gameObject().SetActive(Index == ShownChapter());
}

ChapterLoader::~ChapterLoader() { RecycleItems(); }

engine::RectTransform* ChapterLoader::MakeContainer(engine::Transform* parent, const std::string& name) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalScale({1, 1, 1});
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({0, 0});
  rt->SetSizeDelta({PieceGeometry::mainTexSizeW, PieceGeometry::mainTexSizeH});
  parentTrans = engine::Ref<engine::RectTransform>(rt);
  return rt;
}

engine::RawImage* ChapterLoader::MakePicture() {
  auto* imgGo = engine::GameObject::CreateWith<engine::RectTransform>("spuzzleImg", parentTrans.Get());
  auto* img = imgGo->AddComponent<engine::RawImage>();
  // The picture only displays, so it must not catch taps meant for other elements.
  img->SetRaycastTarget(false);
  if (auto* irt = dynamic_cast<engine::RectTransform*>(&imgGo->transform())) {
    // Anchors at opposite corners with no size difference make the picture fill the container
    // exactly.
    irt->SetAnchors({0, 0}, {1, 1});
    irt->SetSizeDelta({0, 0});
  }
  spuzzleImg = engine::Ref<engine::RawImage>(img);
  return img;
}

void ChapterLoader::SetSide(int levelNum) {
  sizeValue = PieceGeometry::Side(levelNum);
  curUseblockType = PieceGeometry::BlockTypes(sizeValue);
}

void ChapterLoader::LoadBlockItems(std::function<void()> afterLoadOver, TolvaneItem* item) {
  isHaveStartLoadSpblockItems = true;
  AfterLoadOver = std::move(afterLoadOver);
  tolvaneItem = item;
  if (curUseblockType.empty()) return;  // a side outside 2 to 7 has no pieces
  loadRoutine_ = GameFramework::UpdateManager::StartRoutine(Spawn());
}

engine::Routine ChapterLoader::Spawn() {
  std::weak_ptr<bool> alive = alive_;
  // Copied into the routine, so the loop test after a wait does not read a loader that may be gone
  // by then.
  const int side = sizeValue;
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) {
      // Two waits per piece spread the work: a side of 3 requests its 9 pieces over about 18
      // frames. The token is checked after this wait because the page can be recycled in between.
      co_await engine::EndOfFrame();
      if (alive.expired()) co_return;
      SpawnHomeListItem(kBlockPath, [this, alive](engine::GameObject* go) {
        if (alive.expired()) {
          UnSpawnHomeListItem(go);  // the loader was released
          return;
        }
        OnBlockSpawned(go);
      });
      co_await engine::EndOfFrame();
    }
  }
}

SPBlockItem* ChapterLoader::AdoptBlock(engine::GameObject* go) {
  if (!go) return nullptr;
  auto* container = parentTrans.Get();
  // Without a container or shape table the object has no place here, so it goes back to the pool
  // and the caller gets null.
  if (!container || !blockTexture) {
    UnSpawnHomeListItem(go);
    return nullptr;
  }
  sPBlockItems.push_back(std::make_unique<SPBlockItem>());
  SPBlockItem* block = sPBlockItems.back().get();
  block->InstantiateNoNewItem(go);
  go->transform().SetParent(container, false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalScale({1, 1, 1});
  // Each new piece goes ahead of the earlier ones, so sibling order is the reverse of arrival.
  go->transform().SetAsFirstSibling();
  go->SetActive(true);
  block->tolvaneItem = tolvaneItem;
  return block;
}

// Wraps a method for use as a click handler: the weak token is tested before this is used, so a
// click after RecycleItems or destruction does nothing.
std::function<void(int)> ChapterLoader::Guarded(void (ChapterLoader::*fn)(int)) {
  return [this, fn, alive = std::weak_ptr<bool>(alive_)](int index) {
    if (!alive.expired()) (this->*fn)(index);
  };
}

void ChapterLoader::OnBlockSpawned(engine::GameObject* go) {
  SPBlockItem* block = AdoptBlock(go);
  if (!block) return;
  const int n = static_cast<int>(sPBlockItems.size());
  // The cell follows from the order of arrival, column by column. With side 3, the sixth piece
  // gives x = 5 / 3 = 1 and y = 5 % 3 = 2, and is named "12".
  const int side = sizeValue, x = (n - 1) / side, y = (n - 1) % side;
  go->SetName(std::to_string(x) + std::to_string(y));
  const int shape = static_cast<size_t>(n - 1) < curUseblockType.size() ? curUseblockType[static_cast<size_t>(n - 1)] : 1;
  if (const TextureType* t = blockTexture->Shape(shape)) block->SetData(x, y, side, *t, chapterData);
  block->onClick = Guarded(&ChapterLoader::ClickBlockImg);
  // Runs after the last piece has its data and click handler, so the callback finds the page
  // complete.
  if (n == side * side && AfterLoadOver) AfterLoadOver();
}

void ChapterLoader::ClickBlockImg(int levelIndex) {
  auto& act = Act();
  for (auto& b : sPBlockItems) {
    // RefreshSelect comes first in the test and the loop has no break, so every piece updates its
    // mark, not just the one hit. The level is stored only if it differs from the current one.
    if (!b->RefreshSelect(levelIndex) || levelIndex == act.CurLevelIndex()) continue;
    act.SetCurLevelIndex(levelIndex);
    const int c = ShownChapter();
    if (c >= 1 && c <= static_cast<int>(act.chapterDatas.size())) act.curChapterData = act.chapterDatas[static_cast<size_t>(c - 1)];
  }
}

void ChapterLoader::Show(bool show) {
  auto* container = parentTrans.Get();
  if (!container) return;
  // Showing a page with pieces makes sure one of its levels is current. If the current level is
  // here but unmarked, it is marked; if it lies on another page, the first clickable piece takes
  // over. With level 4 current and a page holding 10 to 18, of which 12 is the first clickable, 12
  // becomes current.
  if (show && !sPBlockItems.empty()) {
    auto& act = Act();
    const int cur = act.CurLevelIndex();
    const bool curHere = std::any_of(sPBlockItems.begin(), sPBlockItems.end(),
                                     [cur](const auto& b) { return b->levelIndex == cur; });
    for (auto& b : sPBlockItems) {
      if (b->isSelect || !(b->levelIndex == cur || (!curHere && b->IsCanClick()))) continue;
      act.SetCurLevelIndex(b->levelIndex);
      act.curChapterData = chapterData;
      // Refreshes every page, so the piece selected before on another page loses its mark.
      OnlineLevelPuzzleUICtrl::Instance().UpdateAllSelect();
      break;
    }
  }
  container->gameObject().SetActive(show);
}

void ChapterLoader::ReleasePicture() {
  // The chapter data is shared and can outlive this page, so its pending texture callback is taken
  // off here.
  if (chapterData) chapterData->RemoveLoadTexCallBack(texKey_);
  texKey_ = 0;
}

void ChapterLoader::RecycleItems() {
  alive_ = std::make_shared<bool>(true);  // late pieces and clicks of the old ones find nothing
  ReleasePicture();
  if (loadRoutine_) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  loadRoutine_ = {};
  // Pieces go back to the pool before the container is destroyed; as its children they would
  // otherwise be destroyed with it.
  for (auto& b : sPBlockItems) b->Recycle();
  sPBlockItems.clear();
  if (auto* rt = parentTrans.Get()) engine::Object::DestroyImmediate(&rt->gameObject());
  parentTrans.Reset();
}

}  // namespace Tolvane
