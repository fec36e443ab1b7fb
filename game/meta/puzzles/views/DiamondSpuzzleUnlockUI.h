#pragma once
// The pop-up of a new diamond-puzzle chapter: its icon, activity and chapter
// names, the guide hand the first time, and a start button into the
// diamond puzzle window on that chapter.

#include "game/screens/home/ModeUnlockPopUI.h"

namespace Tolvane::UI::MainMenu {

class DiamondSpuzzleUnlockUI : public ModeUnlockPopUI {
 public:
  void Refresh() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;
  void OnStartClick();
  // "DiamondAUnlockDesc" around the inline diamond.
  static std::string DescText();
  // Cleared when the player starts the chapter: the puzzle window then resumes the queue.
  bool resumeHomePopUps = true;

 protected:
  void MarkAnnounced() override;
};

void RegisterDiamondSpuzzleUnlockUI();

}  // namespace Tolvane::UI::MainMenu
