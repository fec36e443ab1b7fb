/*
 * Fills one container with either shaped pieces or the finished picture, and decides where a
 * selection goes. Show starts the piece load if it has not begun, OnBlockSpawned numbers each
 * piece by how many have arrived, and ClickBlockImg passes the choice to onSelect when that is
 * set, else to the collection control's current chapter and piece.
 */
#include "game/meta/puzzles/views/ChapterLoader_S.h"

#include "engine/assets/Material.h"
#include "game/meta/puzzles/views/PuzzleClips.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"

namespace Tolvane {

namespace {

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

ChapterLoader_S::ChapterLoader_S(const BlockTexture& table, engine::Transform* page,
                                 std::shared_ptr<ChapterData_S> chapter, TolvaneItem* item)
    : chapterData(std::move(chapter)) {
  // This is the class's own chapterData. It hides the base member of the same name, which these
  // constructors leave null.
  blockTexture = &table;
  tolvaneItem = item;
  Index = chapterData ? chapterData->index : 0;
  auto* rt = MakeContainer(page, TwoDigits(Index));
  SetSide(chapterData ? chapterData->LevelNum : 0);
  rt->gameObject().SetActive(true);
}

ChapterLoader_S::ChapterLoader_S(engine::Transform* page, std::shared_ptr<ChapterData_S> chapter)
    : chapterData(std::move(chapter)) {
  Index = chapterData ? chapterData->index : 0;
  MakeContainer(page, TwoDigits(Index));
  auto* img = MakePicture();
  // The finished picture draws through the screens' clip masks.
  pictureMat_ = std::make_unique<engine::Material>("Custom/DefaultUI_MaskM");
  img->SetMaterial(pictureMat_.get());
  // Keeps Show from starting a piece load over the picture.
  isHaveStartLoadSpblockItems = true;
  texKey_ = SpuzzleLevelControl::I()->LoadTex(chapterData, [img = spuzzleImg](engine::Texture2D* t) {
    if (!img || !t) return;
    img->SetTexture(t);
    PuzzleClips::Refresh(img->material());
  });
}

// Released here because a virtual call from the base destructor would no longer reach this class's
// ReleasePicture.
ChapterLoader_S::~ChapterLoader_S() { RecycleItems(); }

void ChapterLoader_S::ReleasePicture() {
  if (SpuzzleLevelControl::HasInstance()) SpuzzleLevelControl::I()->RemoveTexCallBack(texKey_);
  texKey_ = 0;
}

void ChapterLoader_S::OnBlockSpawned(engine::GameObject* go) {
  SPBlockItem* block = AdoptBlock(go);
  if (!block) return;
  const int n = static_cast<int>(sPBlockItems.size());
  go->SetName(TwoDigits(n));
  const int side = sizeValue;
  // n already counts this piece, so its place is n - 1. With side 3 the sixth piece has n = 6 and
  // gets 5 / 3 = 1 and 5 % 3 = 2. A place past the end of the shape list falls back to shape 1.
  const int shape = static_cast<size_t>(n - 1) < curUseblockType.size() ? curUseblockType[static_cast<size_t>(n - 1)] : 1;
  if (const TextureType* t = blockTexture->Shape(shape))
    block->SetData((n - 1) / side, (n - 1) % side, side, *t, chapterData);
  if (onSelect) block->RefreshSelect(Selectable(selected_));
  if (NHomeMenuUICtrl::isOpen() || (chapterData && chapterData->isUnlock))
    block->onClick = Guarded(&ChapterLoader::ClickBlockImg);
  if (n == side * side && AfterLoadOver) AfterLoadOver();
}

void ChapterLoader_S::ClickBlockImg(int levelIndex) {
  if (onSelect) {
    // Pieces still to arrive take the selection when they come.
    selected_ = levelIndex;
    for (auto& b : sPBlockItems) b->RefreshSelect(Selectable(levelIndex));
    onSelect(levelIndex);
    return;
  }
  auto* ctrl = SpuzzleLevelControl::I();
  // The loop goes on after a match, since the other pieces must hear the new index too.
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
  // Set before the click, because ClickBlockImg writes them only when a loaded piece accepts the
  // index, and the load may have just begun.
  auto* ctrl = SpuzzleLevelControl::I();
  ctrl->curChapterData = chapterData;
  ctrl->curSPBlockItemIndex = first;
  ClickBlockImg(first);
}

}  // namespace Tolvane
