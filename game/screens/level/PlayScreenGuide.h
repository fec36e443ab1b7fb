#pragma once
// What the play screen asks of the in-level tutorial: a guide due at a
// level's start or after some restarts, and the forced guide's restart.

#include "framework/services/Seam.h"

namespace Tolvane {

// GuideStartType: at a level's start, or by a count (restarts, idle seconds).
namespace PlayGuideStart {
constexpr int Level = 0;
constexpr int ConfigArgs = 1;
}  // namespace PlayGuideStart

class IPlayScreenGuide {
 public:
  virtual ~IPlayScreenGuide() = default;
  // GuideControl.CheckGuide: true when a guide step started.
  virtual bool CheckGuide(int startType, int step, int param, int itemType) = 0;
  virtual bool IsForceGuide() = 0;
  virtual void RestartGuide(int startType) = 0;
};

GameFramework::Seam<IPlayScreenGuide>& PlayScreenGuide();

// The tutorial of this game (GuideControl).
class TutorialPlayScreenGuide final : public IPlayScreenGuide {
 public:
  bool CheckGuide(int startType, int step, int param, int itemType) override;
  bool IsForceGuide() override;
  void RestartGuide(int startType) override;
};

}  // namespace Tolvane
