#pragma once
// One reward stage of the every-day challenge on its screen and its settle:
// the stage number, a closed or opened box, a glow while the box waits, and a
// bubble with the stage's rewards. A tap on a waiting box pays it; any other
// tap opens or closes the bubble.

#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/screens/home/ActivityViews.h"

namespace Tolvane {

class RewardShower;

class EveryChallStageItem : public DairlyLevelItem {
 public:
  // stage: the stage point; boxNum: the box picture (the stage's 1-based position).
  void SetData(int stage, bool isGameSettle, int boxNum) override;
  void RefreshProShow() override;
  void ShowRewardInfo(bool show) override;
  void Recycle() override;

  // The showers' x positions for rewards of these widths, and the bubble's width.
  static std::vector<float> LayoutRewards(const std::vector<float>& widths, float& bubbleWidth);
  // How far a bubble of this width centred on a cell at cellX moves to stay over a bar of barWidth.
  static float ShiftInside(float cellX, float bubbleWidth, float barWidth);

  bool isCom = false;
  bool isCur = false;
  bool isGamesettle = false;
  int boxNum = 1;
  std::vector<ComRewardData> rewards;

 private:
  void FindShowers();
  void OnBoxClick();
  void RefreshShow();
  bool Waiting() const;
  float BubbleShift(float bubbleWidth) const;
  std::vector<engine::Ref<RewardShower>> showers_;
};

// The activities' views the home's lists host.
class DatedViews final : public IActivityViews {
 public:
  std::unique_ptr<DairlyLevelItem> MakeDairlyLevelItem() override;
};

}  // namespace Tolvane
