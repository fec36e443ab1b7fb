#pragma once
// The smaller, iOS-style layout of the hub: the same behaviour with fewer
// entries, tab backgrounds that light up in place of the sliding flag, and a
// level-up that fills the current level's progress line for 0.7 seconds
// instead of raising water in a tube.

#include "game/foundation/util/NormalTimeHelper.h"
#include "game/screens/home/HomeMenuUI.h"

namespace Tolvane::UI::MainMenu_IOS {

class HomeMenuUI : public MainMenu::HomeMenuUI {
 public:
  void CloseBefore() override;
  void CompleteWaterRise() override;
  void PlayWaterRise() override;
  void OnLevelListEdgeChanged(std::pair<GameFramework::IUScrollRectItem*, GameFramework::IUScrollRectItem*> e) override;
  void OnPageChanged(int page) override;

  static constexpr float kRiseSeconds = 0.7f;
  bool riseTimerRunning() const { return riseTimer_.timeId() != -1; }

 private:
  void SetTabLit(const char* bg, const char* tab, bool lit);
  NormalTimeHelper riseTimer_{TimeType::SecTimeCount_Engine, kRiseSeconds, true};
};

}  // namespace Tolvane::UI::MainMenu_IOS
