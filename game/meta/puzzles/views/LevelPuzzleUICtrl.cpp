/*
 * Holds the state of the chapter screen that outlasts a single opening: the list of pages, the
 * current page and the return signals. The list has to be filled before ChooseCurChapter, which
 * settles the page and also writes the chosen chapter and piece into SpuzzleLevelControl. The
 * reward methods work on separate lists and leave the pages alone.
 */
#include "game/meta/puzzles/views/LevelPuzzleUICtrl.h"

#include <algorithm>

#include "game/foundation/util/LangSource.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/ChapterLayout.h"

namespace Tolvane {

void LevelPuzzleUICtrl::InitCurNeedShowChapterDatas() {
  auto* ctrl = SpuzzleLevelControl::I();
  // Copies the unlocked chapters; with none unlocked, the last collected chapter stands in as the
  // single page. The list stays empty if there is neither.
  curNeedShowChapterDatas = ctrl->unlockChapters;
  if (curNeedShowChapterDatas.empty() && !ctrl->getChapters.empty())
    curNeedShowChapterDatas.push_back(ctrl->getChapters.back());
}

std::string LevelPuzzleUICtrl::GetCurChapterName(const std::string& key) {
  return "\u2014" + LangSource::Get(key);
}

void LevelPuzzleUICtrl::AddCurNeedShowChapterData(SpuzzleChapterPtr chapter) {
  if (chapter) curNeedShowChapterDatas.push_back(std::move(chapter));
}

SpuzzleChapterPtr LevelPuzzleUICtrl::CurChapter() const {
  // Page numbers count from 1, so 0 or a number past the end gives null.
  if (curChapterIndex < 1 || curChapterIndex > static_cast<int>(curNeedShowChapterDatas.size())) return nullptr;
  return curNeedShowChapterDatas[static_cast<size_t>(curChapterIndex - 1)];
}

void LevelPuzzleUICtrl::ChooseCurChapter() {
  auto* ctrl = SpuzzleLevelControl::I();
  const auto& list = curNeedShowChapterDatas;
  if (list.empty()) return;
  // The page kept from the last opening must still be one of the pages.
  curChapterIndex = std::clamp(curChapterIndex, 1, static_cast<int>(list.size()));
  // An unlock wins over the other rules: it jumps to the last page and its first piece, and the
  // signal is used up.
  if (isUnlockBack) {
    ctrl->curChapterData = list.back();
    ctrl->curSPBlockItemIndex = 0;
    curChapterIndex = static_cast<int>(list.size());
    isUnlockBack = false;
    return;
  }
  // A chapter already chosen keeps the page as it is; only the piece moves to the first one
  // reported unwon. A negative result means none is left, and the index stays.
  if (ctrl->curChapterData) {
    const int first = ctrl->curChapterData->CheckAllLevelIsCom();
    if (first >= 0) ctrl->curSPBlockItemIndex = first;
    return;
  }
  for (size_t p = 0; p < list.size(); ++p) {
    const int first = list[p]->CheckAllLevelIsCom();
    if (first < 0) continue;
    ctrl->curChapterData = list[p];
    ctrl->curSPBlockItemIndex = first;
    // The mode moves on to the first unfinished chapter, but after a finished one the page stays
    // put for this one call.
    if (isChapterComBack) {
      isChapterComBack = false;
    } else {
      curChapterIndex = static_cast<int>(p) + 1;
    }
    return;
  }
  ctrl->curChapterData = list.front();
  ctrl->curSPBlockItemIndex = 0;
  curChapterIndex = 1;
}

std::vector<int> LevelPuzzleUICtrl::FlagChapterNums() const {
  const int c = static_cast<int>(curNeedShowChapterDatas.size());
  std::vector<int> nums;
  if (c <= 1) return nums;
  const auto [first, last] = ChapterLayout::FlagWindow(c, curChapterIndex);
  for (int n = first; n <= last; ++n) nums.push_back(n);
  return nums;
}

std::vector<SpuzzleChapterPtr> LevelPuzzleUICtrl::BuildRewardChapters() const {
  auto* ctrl = SpuzzleLevelControl::I();
  std::vector<SpuzzleChapterPtr> out = ctrl->getChapters;
  std::vector<SpuzzleChapterPtr> unlocked;
  for (const auto& c : ctrl->unlockChapters) {
    // A later chapter goes before earlier ones with the same number.
    auto at = std::find_if(unlocked.begin(), unlocked.end(),
                           [&](const SpuzzleChapterPtr& o) { return o->spuzzleIndex >= c->spuzzleIndex; });
    unlocked.insert(at, c);
  }
  out.insert(out.end(), unlocked.begin(), unlocked.end());
  auto placeholder = std::make_shared<ChapterData_S>();
  // The empty entry must be last, since SortRewardByTime stops at the first one it meets.
  placeholder->isEmpty = true;
  out.push_back(std::move(placeholder));
  return out;
}

void LevelPuzzleUICtrl::SortRewardByTime(std::vector<SpuzzleChapterPtr>& cells, bool byTime) {
  if (cells.size() <= 1) return;
  auto before = [byTime](const ChapterData_S& a, const ChapterData_S& b) {
    // Does a go before its neighbour b?
    if (!byTime) return a.spuzzleIndex < b.spuzzleIndex;
    const auto ta = a.getTimeDateTime.ms, tb = b.getTimeDateTime.ms;
    return tb < ta || (tb == ta && b.spuzzleIndex > a.spuzzleIndex);
  };
  // An insertion sort over the entries before the placeholder. By time, dates 10, 30, 30 with
  // numbers 4, 7, 2 become 2, 7, 4: the newer dates lead and the lower number breaks the tie.
  // Entries equal in both keep their order.
  for (size_t i = 1; i < cells.size() && !cells[i]->isEmpty; ++i) {
    for (size_t k = i; k > 0 && before(*cells[k], *cells[k - 1]); --k) std::swap(cells[k], cells[k - 1]);
  }
}

}  // namespace Tolvane
