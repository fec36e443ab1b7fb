#include "game/meta/puzzles/views/ChapterLoader_S.h"

#include <cstdio>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "framework/UpdateManager.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/TolvaneItem.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/NHomeMenuUICtrl.h"

namespace Tolvane {

namespace {

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

engine::RectTransform* Container(engine::Transform* page, int index) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(TwoDigits(index), page);
  auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalScale({1, 1, 1});
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({0, 0});
  rt->SetSizeDelta({PieceGeometry::mainTexSizeW, PieceGeometry::mainTexSizeH});
  return rt;
}

}  // namespace

ChapterLoader_S::ChapterLoader_S(const BlockTexture& table, engine::Transform* page,
                                 std::shared_ptr<ChapterData_S> chapter, TolvaneItem* item)
    : blockTexture(&table), chapterData(std::move(chapter)), tolvaneItem(item) {
  Index = chapterData ? chapterData->index : 0;
  auto* rt = Container(page, Index);
  parentTrans = engine::Ref<engine::RectTransform>(rt);
  sizeValue = chapterData ? PieceGeometry::Side(chapterData->LevelNum) : 0;
  curUseblockType = PieceGeometry::BlockTypes(sizeValue);
  rt->gameObject().SetActive(true);
}

ChapterLoader_S::ChapterLoader_S(engine::Transform* page, std::shared_ptr<ChapterData_S> chapter)
    : chapterData(std::move(chapter)) {
  Index = chapterData ? chapterData->index : 0;
  auto* rt = Container(page, Index);
  parentTrans = engine::Ref<engine::RectTransform>(rt);
  auto* imgGo = engine::GameObject::CreateWith<engine::RectTransform>("spuzzleImg", rt);
  auto* img = imgGo->AddComponent<engine::RawImage>();
  img->SetRaycastTarget(false);
  if (auto* irt = dynamic_cast<engine::RectTransform*>(&imgGo->transform())) {
    irt->SetAnchors({0, 0}, {1, 1});
    irt->SetSizeDelta({0, 0});
  }
  spuzzleImg = engine::Ref<engine::RawImage>(img);
  isHaveStartLoadSpblockItems = true;
  texKey_ = SpuzzleLevelControl::I()->LoadTex(chapterData, [img = spuzzleImg](engine::Texture2D* t) {
    if (img && t) img->SetTexture(t);
  });
}

ChapterLoader_S::~ChapterLoader_S() { RecycleItems(); }

void ChapterLoader_S::LoadBlockItems(std::function<void()> afterLoadOver, TolvaneItem* item) {
  isHaveStartLoadSpblockItems = true;
  AfterLoadOver = std::move(afterLoadOver);
  tolvaneItem = item;
  if (curUseblockType.empty()) return;  // a side outside 2 to 7 has no pieces
  loadRoutine_ = GameFramework::UpdateManager::StartRoutine(Spawn());
}

engine::Routine ChapterLoader_S::Spawn() {
  std::weak_ptr<bool> alive = alive_;
  const int side = sizeValue;
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) {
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

void ChapterLoader_S::OnBlockSpawned(engine::GameObject* go) {
  if (!go) return;
  auto* container = parentTrans.Get();
  if (!container || !blockTexture) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto item = std::make_unique<SPBlockItem>();
  SPBlockItem* block = item.get();
  sPBlockItems.push_back(std::move(item));
  const int n = static_cast<int>(sPBlockItems.size());
  block->InstantiateNoNewItem(go);
  go->transform().SetParent(container, false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalScale({1, 1, 1});
  go->transform().SetAsFirstSibling();
  go->SetName(TwoDigits(n));
  go->SetActive(true);
  block->tolvaneItem = tolvaneItem;
  const int side = sizeValue;
  const int shape = static_cast<size_t>(n - 1) < curUseblockType.size() ? curUseblockType[static_cast<size_t>(n - 1)] : 1;
  if (const TextureType* t = blockTexture->Shape(shape))
    block->SetData((n - 1) / side, (n - 1) % side, side, *t, chapterData);
  if (onSelect) block->RefreshSelect(selected_);
  if (NHomeMenuUICtrl::isOpen() || (chapterData && chapterData->isUnlock))
    block->onClick = [this, alive = std::weak_ptr<bool>(alive_)](int index) {
      if (!alive.expired()) ClickBlockImg(index);
    };
  if (n == side * side && AfterLoadOver) AfterLoadOver();
}

void ChapterLoader_S::ClickBlockImg(int levelIndex) {
  if (onSelect) {
    // Pieces still to arrive take the selection when they come.
    selected_ = levelIndex;
    for (auto& b : sPBlockItems) b->RefreshSelect(levelIndex);
    onSelect(levelIndex);
    return;
  }
  auto* ctrl = SpuzzleLevelControl::I();
  for (size_t p = 0; p < sPBlockItems.size(); ++p) {
    if (!sPBlockItems[p]->RefreshSelect(levelIndex)) continue;
    ctrl->curSPBlockItemIndex = static_cast<int>(p);
    ctrl->curChapterData = chapterData;
  }
}

void ChapterLoader_S::Show(bool show) {
  if (!parentTrans) return;
  if (!show) {
    for (auto& b : sPBlockItems) b->RefreshSelect(-1);
    return;
  }
  if (!isHaveStartLoadSpblockItems && blockTexture) LoadBlockItems(AfterLoadOver, tolvaneItem);
  if (!chapterData) return;
  const int first = chapterData->CheckAllLevelIsCom();
  if (first < 0) return;
  if (onSelect) {
    ClickBlockImg(first);
    return;
  }
  auto* ctrl = SpuzzleLevelControl::I();
  ctrl->curChapterData = chapterData;
  ctrl->curSPBlockItemIndex = first;
  ClickBlockImg(first);
}

void ChapterLoader_S::RecycleItems() {
  alive_ = std::make_shared<bool>(true);  // late pieces and clicks of the old ones find nothing
  if (SpuzzleLevelControl::HasInstance()) SpuzzleLevelControl::I()->RemoveTexCallBack(texKey_);
  texKey_ = 0;
  if (loadRoutine_) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  loadRoutine_ = {};
  for (auto& b : sPBlockItems) b->Recycle();
  sPBlockItems.clear();
  if (auto* rt = parentTrans.Get()) engine::Object::DestroyImmediate(&rt->gameObject());
  parentTrans.Reset();
}

}  // namespace Tolvane
