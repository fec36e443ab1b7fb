#pragma once
// The undo booster and the keeper of the level's move history: every
// accepted pour is one step string, and one use takes back the last one.

#include <string>
#include <vector>

#include "game/board/core/CupStepRecord.h"
#include "game/level/boosters/MainFunPropControl.h"

namespace Tolvane {

class RevoItemControl : public MainFunPropControl<RevoItemManager> {
 public:
  RevoItemControl() : MainFunPropControl(ItemType::Revoca) {}

  void InitProp() override;
  bool IsCanClickItem() override;
  void Use(int num, bool fromButton) override;
  void PropOperate() override;

  void RecodeCupStep(int source, int target, int amount, int colour, PushWaterType pushType, int kind);
  void StepCorrect(int fromStep, int insertedAfter);
  void ReadOneCupStep();
  const std::vector<std::string>& cupStepRecoder() const { return cupStepRecoder_; }
  // The level starts or restarts.
  void ClearSteps() { cupStepRecoder_.clear(); }
  // A resumed level puts its saved steps back; amounts outside 0..capacity are clamped.
  void RestoreSteps(const std::vector<std::string>& steps);
  static std::string ClampStep(const std::string& step) { return CupStepRecord::ClampStep(step); }

 private:
  // The checks of ReadOneCupStep; false logs the error line. sixFields: the step has no kind.
  bool ParseStep(const std::string& text, CupStepRecord& step, bool& sixFields) const;
  void RevertStep(int source, int target, int amount, int colour, int pushType, bool replaced);
  std::vector<std::string> cupStepRecoder_;
};

}  // namespace Tolvane
