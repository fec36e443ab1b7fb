/*
 * Keeps a 1-based chapter number and a 0-based piece index over the chapter list held by
 * DiamondSpuzzleControl, so uncovering a piece here changes that shared list directly. Init_OpenUI
 * picks the starting chapter, the paging calls go through ShowChapter, and UnlockOneSPBlockItem
 * marks a piece and then moves the selection on. Views learn of changes through the two optional
 * callbacks. Nothing here checks the price or stores the record.
 */
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"

#include "game/foundation/util/UtilityWays.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/foundation/util/LangSource.h"

namespace Tolvane {

std::vector<ChapterData_S>& DiamondPuzzleUIControl::curNeedShowChapterDatas() {
  return DiamondSpuzzleControl::I()->Chapters();
}

ChapterData_S* DiamondPuzzleUIControl::curChapter() {
  auto& list = curNeedShowChapterDatas();
  if (curChapterIndex < 1 || curChapterIndex > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(curChapterIndex - 1)];
}

void DiamondPuzzleUIControl::Init_OpenUI() {
  auto& list = curNeedShowChapterDatas();
  if (isUnlockOpen) {
    for (size_t i = 0; i < list.size(); ++i)
      if (!list[i].isUnlock) {
        // The 0-based position of the first locked chapter equals the 1-based number of the one
        // before it: with chapters 1 to 3 unlocked, i is 3 and chapter 3 is selected.
        if (i > 0) curChapterIndex = static_cast<int>(i);
        break;
      }
  } else {
    curChapterIndex = 1;
    curSPBlockItemIndex = 0;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].isUnlock && !list[i].IsCom()) {
        curChapterIndex = static_cast<int>(i) + 1;
        break;
      }
  }
  UpdateSelectSPBlockItem();
}

void DiamondPuzzleUIControl::UpdateSelectSPBlockItem() {
  const ChapterData_S* c = curChapter();
  const int first = c ? c->CheckAllLevelIsCom() : -1;
  curSPBlockItemIndex = first < 0 ? 0 : first;
}

void DiamondPuzzleUIControl::ShowChapter(int k) {
  curChapterIndex = k;
  if (ChapterData_S* c = curChapter()) {
    const int first = c->CheckAllLevelIsCom();
    if (first >= 0) curSPBlockItemIndex = first;
  }
  if (onChapterShown) onChapterShown(k);
}

void DiamondPuzzleUIControl::GotoShowChapter(int k) {
  if (k != curChapterIndex) ShowChapter(k);
}

void DiamondPuzzleUIControl::ShowNextChapter() {
  if (curChapterIndex < static_cast<int>(curNeedShowChapterDatas().size())) ShowChapter(curChapterIndex + 1);
}

void DiamondPuzzleUIControl::ShowPreChapter() {
  if (curChapterIndex > 1) ShowChapter(curChapterIndex - 1);
}

void DiamondPuzzleUIControl::UnlockOneSPBlockItem() {
  ChapterData_S* c = curChapter();
  if (!c) return;
  auto& pieces = c->spuzzleLevelDataRecords;
  const int n = static_cast<int>(pieces.size());
  if (curSPBlockItemIndex < 0 || curSPBlockItemIndex >= n || pieces[static_cast<size_t>(curSPBlockItemIndex)].isCom)
    UpdateSelectSPBlockItem();
  const int p = curSPBlockItemIndex;
  // The index can still be unusable after a reselect: a chapter read back with a completion date
  // has no piece records, so n is 0 and index 0 fails here.
  if (p < 0 || p >= n || pieces[static_cast<size_t>(p)].isCom) return;  // nothing left to uncover
  pieces[static_cast<size_t>(p)].isCom = true;
  ++c->comLevelNum;
  if (c->AllPiecesCom()) {
    c->comLevelNum = c->LevelNum;
    c->getTimeDateTime = UtilityWays::Instance().GetCurDataTime();
  }
  // The piece is passed as p because the selection moves on only in the call after this one.
  if (onPieceUncovered) onPieceUncovered(curChapterIndex, p);
  UpdateSelectSPBlockItem();
}

std::string DiamondPuzzleUIControl::GetCurChapterName(const std::string& key) const {
  return "—" + LangSource::Get(key);
}

}  // namespace Tolvane
