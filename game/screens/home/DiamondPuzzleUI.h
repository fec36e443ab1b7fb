#pragma once
// The diamond picture-puzzle collection: one chapter page at a time with
// paging, the diamonds owned, the chapter's names and price, its blocks, and
// the button that spends diamonds to reveal the selected block.

#include <memory>
#include <vector>

#include "framework/lang/ELangType.h"
#include "game/foundation/services/PuzzleServices.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

// One block of a chapter picture: covered until its level record is done.
class SPBlockItem_S : public GameFramework::BaseItem {
 public:
  void SetData(int row, int column, int size, const DiamondChapter& chapter);
  void RefreshSelect(bool selected);
  bool IsCanClick() const;
  int i = 0, j = 0, size = 0, levelIndex = 0;
  DiamondChapter chapterData;
};

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

class DiamondPuzzleUI : public GameFramework::BaseUI {
 public:
  DiamondPuzzleUI();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;

  void RefreshBgSkin();
  void RefreshSelectFlag();
  // "Y.MM.DD".
  static std::string DayStrDot(const DataInfo& d);
  static bool TitleCentred(GameFramework::ELangType lang);

  std::vector<std::unique_ptr<SPBlockItem_S>> blocks;

 private:
  void RefreshDiamondNum();
  void RefreshBlocks(const DiamondChapter* chapter);
  void OnUnlockClick();
  void OnBackClick();
  void OnNextChapterClick();
  void OnPreChapterClick();
  int blocksFor_ = 0;  // the chapter index the blocks show
};

}  // namespace Tolvane::UI::MainMenu
