/*
 * Gives screens a narrow view of the ball line, so they can read its levels, follow its unlock and
 * guide flags and start it without including StickLevelControl.
 */
#pragma once
// The level hub's ball line answering the game's screens.

#include "game/foundation/services/StickLineServices.h"

namespace Tolvane {

class LevelControlStickLine final : public IStickLineServices {
 public:
  int CurSelectLevelIndex() override;
  void SetCurSelectLevelIndex(int level) override;
  int CurMaxLevelIndex() override;
  bool IsAreadyUnlock() override;
  void SetIsAreadyUnlock(bool on) override;
  bool IsInGuiding() override;
  void SetInGuiding(bool on) override;
  bool IsComGuide() override;
  bool LevelUp() override;
  void SetLevelUp(bool on) override;
  void EnterModel() override;
};

}  // namespace Tolvane
