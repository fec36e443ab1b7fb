#pragma once
// The diamond picture-puzzle collection: one chapter page at a time with
// paging, the diamonds owned, the chapter's names and price, its picture (the
// puzzles draw its pieces in "imgSPuzzle"), and the button that spends
// diamonds to reveal the selected piece.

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
  void OnUnlockClick();
  void OnBackClick();
  void OnNextChapterClick();
  void OnPreChapterClick();
};

}  // namespace Tolvane::UI::MainMenu
