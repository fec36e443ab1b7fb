#pragma once
// The diamond puzzle window's logic: the current chapter and piece, paging,
// and uncovering one piece once its price was paid.

#include <functional>
#include <string>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"

namespace Tolvane {

class DiamondPuzzleUIControl : public GameFramework::ControlBase<DiamondPuzzleUIControl>, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override {}
  void Updata(float, float) override {}
  void OnDispose() override { ResetInstance(); }

  std::vector<ChapterData_S>& curNeedShowChapterDatas();
  ChapterData_S* curChapter();
  void Init_OpenUI();
  void UpdateSelectSPBlockItem();
  void ShowChapter(int k);
  void GotoShowChapter(int k);
  void ShowNextChapter();
  void ShowPreChapter();
  // Uncovers the current piece, or the first covered one when the current
  // index names none (a stale index after a quick page change).
  void UnlockOneSPBlockItem();
  std::string GetCurChapterName(const std::string& key) const;

  int curChapterIndex = 1;
  int curSPBlockItemIndex = 0;
  bool isUnlockOpen = false;
  // The open window's views follow these (a piece uncovered, a chapter shown).
  std::function<void(int chapterIndex, int piece)> onPieceUncovered;
  std::function<void(int chapterIndex)> onChapterShown;

 private:
  friend class GameFramework::ControlBase<DiamondPuzzleUIControl>;
  DiamondPuzzleUIControl() = default;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane
