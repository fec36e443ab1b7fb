#pragma once
// What the diamond picture-puzzle screen reads of the picture puzzles: the
// diamonds owned and spent, the chapter pages with their blocks, paging and
// revealing the selected block. Owned by the puzzles; until they exist the
// start-up road installs a fresh player's answers: no diamonds, no chapter.

#include <memory>
#include <string>
#include <vector>

#include "framework/services/Seam.h"
#include "game/screens/home/HomeActivityServices.h"

namespace Tolvane {

// One chapter page as the screen shows it (ChapterData_S).
struct DiamondChapter {
  int index = 1;  // 1-based page number
  bool isUnlock = false;
  int unlockDiamondNum = 0;  // diamonds per revealed block
  std::string acticityNameKey;
  std::string puzzleNameKey;
  int size = 3;                 // blocks per side
  std::vector<bool> blocksCom;  // one per block, row by row
  DataInfo comDate;             // when every block was revealed
  bool IsCom() const;
};

class IHomePuzzleServices {
 public:
  virtual ~IHomePuzzleServices() = default;
  // DiamondSpuzzleControl
  virtual int CurDiamondNum() = 0;
  virtual bool UseDiamond(int n) = 0;
  // DiamondPuzzleUIControl
  virtual void SetUnlockOpen(bool on) = 0;
  virtual int ChapterCount() = 0;  // curNeedShowChapterDatas
  // The chapter on show; false when there is none.
  virtual bool CurChapter(DiamondChapter& out) = 0;
  virtual int CurSPBlockItemIndex() = 0;
  virtual void ShowNextChapter() = 0;
  virtual void ShowPreChapter() = 0;
  virtual void UnlockOneSPBlockItem() = 0;
};

GameFramework::Seam<IHomePuzzleServices>& HomePuzzleServices();
std::unique_ptr<IHomePuzzleServices> MakeFreshPlayerPuzzles();

}  // namespace Tolvane
