#pragma once
// What the game asks of the level hub's ball line (StickLevelControl): the
// selected and highest reached ball level, the unlock, the guide and the
// level-up flags, and the entry into the selected ball level.

#include "framework/services/Seam.h"

namespace Tolvane {

class IStickLineServices {
 public:
  virtual ~IStickLineServices() = default;
  virtual int CurSelectLevelIndex() = 0;
  virtual void SetCurSelectLevelIndex(int level) = 0;
  virtual int CurMaxLevelIndex() = 0;
  // Switched on and unlocked (StickLevelControl.IsAreadyUnlock).
  virtual bool IsAreadyUnlock() = 0;
  virtual void SetIsAreadyUnlock(bool on) = 0;
  // The ball guide runs (StickLevelControl.isInGuiding); it was finished once (IsComGuide).
  virtual bool IsInGuiding() = 0;
  virtual void SetInGuiding(bool on) = 0;
  virtual bool IsComGuide() = 0;
  // The last ball level was a new one (set by StickLevelControl.ComOneLevel), until the list has shown it.
  virtual bool LevelUp() = 0;
  virtual void SetLevelUp(bool on) = 0;
  // Plays the selected ball level (StickLevelControl.EnterModel).
  virtual void EnterModel() = 0;
};

// No ball line: locked at its first level, no guide, nothing new; the answers
// are kept here, and an entry is only logged.
class NoStickLine : public IStickLineServices {
 public:
  int CurSelectLevelIndex() override { return select; }
  void SetCurSelectLevelIndex(int level) override { select = level; }
  int CurMaxLevelIndex() override { return max; }
  bool IsAreadyUnlock() override { return unlocked; }
  void SetIsAreadyUnlock(bool on) override { unlocked = on; }
  bool IsInGuiding() override { return guiding; }
  void SetInGuiding(bool on) override { guiding = on; }
  bool IsComGuide() override { return guideDone; }
  bool LevelUp() override { return levelUp; }
  void SetLevelUp(bool on) override { levelUp = on; }
  void EnterModel() override;

  int select = 1, max = 1;
  bool unlocked = false, guiding = false, guideDone = false, levelUp = false;
};

GameFramework::Seam<IStickLineServices>& StickLineServices();

}  // namespace Tolvane
