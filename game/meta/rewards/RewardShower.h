#pragma once
// One reward as an icon and its count ("X" and the number), laid out so that
// callers can place several in a row by the width each reports.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tolvane {

class ComRewardData;

class RewardShower : public engine::Behaviour {
 public:
  void Awake() override;
  // Lays the reward out and returns the width it takes.
  float ShowReward(const ComRewardData& reward);
  engine::RectTransform* RectTrans();

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> texNum;
  engine::Ref<engine::Image> imgItemBg;  // behind booster icons

 private:
  void FindParts();
  void SetSkinIcon(int skinConfigId, float& w, float& h);
  void LoadKindIcon(int skinType, int resIndex);
  engine::Ref<engine::RectTransform> rect_;
};

void RegisterRewardShowerType();

}  // namespace Tolvane
