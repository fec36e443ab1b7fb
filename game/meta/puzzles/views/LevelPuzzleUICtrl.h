#pragma once
// The collection's chapter screen controller: the chapters shown as pages,
// the current page and piece, the window of at most five flags, the one-shot
// signals of a won piece or an unlock, and the reward panel's order.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/util/SingleClass.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"

namespace Tolvane {

using SpuzzleChapterPtr = std::shared_ptr<ChapterData_S>;

class LevelPuzzleUICtrl : public SingleClass<LevelPuzzleUICtrl> {
 public:
  static constexpr int kMaxFlags = 5;

  void InitCurNeedShowChapterDatas();
  void AddCurNeedShowChapterData(SpuzzleChapterPtr chapter);
  // Picks the current chapter and piece when the pages are built.
  void ChooseCurChapter();
  // The chapter numbers the flags show for the current chapter (none for one chapter).
  std::vector<int> FlagChapterNums() const;
  SpuzzleChapterPtr CurChapter() const;
  // Collected chapters, then unlocked ones by picture number, then one placeholder.
  std::vector<SpuzzleChapterPtr> BuildRewardChapters() const;
  // Newest first by date (equal dates by picture number), or by picture number;
  // placeholders stay last.
  static void SortRewardByTime(std::vector<SpuzzleChapterPtr>& cells, bool byTime);
  // A page's chapter title: an em dash before the localised name.
  static std::string GetCurChapterName(const std::string& key);

  int curChapterIndex = 1;
  bool isChapterComBack = false;
  bool isUnlockBack = false;
  int curComLevelBlockIndex = -1;
  std::vector<SpuzzleChapterPtr> curNeedShowChapterDatas;
};

}  // namespace Tolvane
