#pragma once
// The diamond picture-puzzle collection: the chapters' pictures on a strip
// paged by swipes, arrows and the flag row (the puzzles draw them in
// "imgSPuzzle" and the flags in "selectContent"), the diamonds owned, the
// current chapter's names and price, and the button that spends diamonds to
// reveal the selected piece.

#include <memory>
#include <vector>

#include "framework/lang/ELangType.h"
#include "game/foundation/services/PuzzleServices.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class DiamondPuzzleUI : public GameFramework::BaseUI {
 public:
  DiamondPuzzleUI();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;
  void Dispose() override;

  void RefreshBgSkin();
  void RefreshSelectFlag();
  // "Y.MM.DD".
  static std::string DayStrDot(const DataInfo& d);
  static bool TitleCentred(GameFramework::ELangType lang);

 private:
  void RefreshDiamondNum();
  // index: the unlocked chapter on show, 0 for none.
  void RefreshTopic(int index, const std::string& iconName);
  void OnUnlockClick();
  void OnBackClick();
  void OnNextChapterClick();
  void OnPreChapterClick();
};

}  // namespace Tolvane::UI::MainMenu
