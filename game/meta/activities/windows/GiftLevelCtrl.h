#pragma once
// The gift level: every GiftPerLevel levels of the normal line one level
// carries a gift; once it is passed the home offers the gift pop-up, and the
// next gift level is placed past the levels other activities hold.

#include "game/level/modes/ActivityLevelCtrl.h"
#include "game/meta/activities/windows/WindowRecords.h"

namespace Tolvane {

class ActivityLevelFactory;

class GiftLevelCtrl : public ActivityLevelCtrl<GiftLevelData> {
 public:
  explicit GiftLevelCtrl(ActivityLevelFactory& owner);

  void PreStartActivity() override;
  void OnStartActivityLevel() override;
  void EndActivity(bool placeNext) override;
  void UpdateActivityLevelIndex() override;
  void UpdateOldData();
  // The gift screen handed the gift out: the activity reward is reported and the gift is no longer pending.
  void CollectGift();

 private:
  ActivityLevelFactory& owner_;
};

}  // namespace Tolvane
