#pragma once
// One collected picture shown large over the chapter screen, with its names
// and the day it was collected; the banner ad shows while it is open.

#include <memory>

#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "game/meta/puzzles/online/ChapterData.h"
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
  // A collected picture of the online chapters (the achievement screen's reward page).
  std::shared_ptr<ChapterData> onlineChapter;

 private:
  void RefreshOnline();
  int texKey_ = 0;
  int onlineTexKey_ = 0;
  bool bound_ = false;
};

void RegisterSpuzzleShowUI();

}  // namespace Tolvane::UI::MainMenu
