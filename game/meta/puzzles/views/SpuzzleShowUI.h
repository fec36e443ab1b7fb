#pragma once
// One collected picture shown large over the chapter screen, with its names
// and the day it was collected; the banner ad shows while it is open.

#include <memory>

#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class SpuzzleShowUI : public GameFramework::BaseUI {
 public:
  SpuzzleShowUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void OnShowAnimOver();
  std::shared_ptr<ChapterData_S> chapter;

 private:
  int texKey_ = 0;
  bool bound_ = false;
};

void RegisterSpuzzleShowUI();

}  // namespace Tolvane::UI::MainMenu
