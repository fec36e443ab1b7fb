#pragma once
// A stick's pick rule: whether its top run may move onto a target, how many
// pieces go, and the starts of its lift, put-back and move.

#include "game/board/core/PushDir.h"

namespace Tolvane {

class StickItemCtrl;

class StickPickStrategy {
 public:
  explicit StickPickStrategy(StickItemCtrl* stick);
  virtual ~StickPickStrategy() = default;

  StickItemCtrl* m_cupItemCtrl;
  PushWaterType pushWaterType = PushWaterType::NormalPush;
  int ParePushColorID = 0;

  PushWaterType CurPushWaterType() const { return pushWaterType; }
  int GetParePushColorID();
  void RefreshParePushColorID(int colorId);
  int CurCanPushNum() const;
  void CalCanPushWaterNum();
  virtual bool CheckIsCanPushTo(StickItemCtrl* target);
  // The same rule without showing a tip (the put flags ask every frame).
  bool AllowsMoveTo(StickItemCtrl* target) const;
  void CupUp();
  void CupDown();
  void PareReceiveWater();
  void ParePushWater();
};

}  // namespace Tolvane
