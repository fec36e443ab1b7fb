#pragma once
// The hint booster: asks the solver for the next good pour and marks its
// tubes; with no way it takes back one step instead. One is spent only when
// an answer arrives. Once a day its guide bubble gets a longer bounce.

#include <cstdint>
#include <vector>

#include "game/board/core/IStep.h"
#include "game/level/boosters/MainFunPropControl.h"

namespace Tolvane {

class TipItemControl : public MainFunPropControl<TipItemManager> {
 public:
  TipItemControl() : MainFunPropControl(ItemType::TipItem) {}
  void InitProp() override;
  void OnItemConfigLoaded() override;
  bool IsCanClickItem() override;
  void Use(int num, bool fromButton) override;
  void PropOperate() override;

  void UseTip(bool autoTip);
  void OnSolveResult(IStep* step, bool found, int extra);
  // Every second (the day-check timer's tick).
  void CheckNewDay();

  int64_t LastStartShowTipTimespan() const { return manager ? manager->data.lastStartShowTipTimespan : 0; }
  void SetLastStartShowTipTimespan(int64_t t);

  bool calIsOver = true;
  std::vector<std::vector<int>> boardColors;
  bool useSolver = true;
  float dayCheckInterval = 3;
  int dayCheckCounter = 0;
  bool isAutoTip = false;
  // The clock in local milliseconds and the release flag (tests set them).
  static inline int64_t (*nowMs)() = nullptr;
  static inline bool releaseBuild = false;
};

}  // namespace Tolvane
