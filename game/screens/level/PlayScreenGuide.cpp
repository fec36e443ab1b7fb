/*
 * Gives the play screen its tutorial through a replaceable seam. Unset is the default, answering
 * that no guide is due, while the Tutorial class passes the same calls to GuideControl.
 */
#include "game/screens/level/PlayScreenGuide.h"

#include <memory>

#include "game/screens/home/GuideControl.h"

namespace Tolvane {
namespace {

// No tutorial: no guide is ever due.
struct Unset final : IPlayScreenGuide {
  bool CheckGuide(int, int, int, int) override { return false; }
  bool IsForceGuide() override { return false; }
  void RestartGuide(int) override {}
};

// Calling the accessor here builds the seam during static initialisation; the comma discards the
// result and stores true.
const bool kListed = (PlayScreenGuide(), true);

}  // namespace

GameFramework::Seam<IPlayScreenGuide>& PlayScreenGuide() {
  // A function-local static is built on first call, so kListed can use it whatever the
  // initialisation order.
  static GameFramework::Seam<IPlayScreenGuide> s("PlayScreenGuide", [] { return std::make_unique<Unset>(); });
  return s;
}

bool TutorialPlayScreenGuide::CheckGuide(int startType, int step, int param, int itemType) {
  return GuideControl::I()->CheckGuide(startType, step, param, itemType);
}
bool TutorialPlayScreenGuide::IsForceGuide() { return GuideControl::I()->IsForceGuide(); }
void TutorialPlayScreenGuide::RestartGuide(int startType) { GuideControl::I()->RestartGuide(startType); }

}  // namespace Tolvane
