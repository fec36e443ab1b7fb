/*
 * Judges a stick move and counts its pieces from the passed values alone, keeping no state.
 */
#include "game/board/core/StickPickRule.h"

#include <algorithm>

namespace Tolvane {

StickPickVerdict StickPickRule::Check(bool hasTarget, const StickPickTarget& target, int sourceColorId) {
  if (!hasTarget) return {};
  // Room is tested before colour, so a full target gives FillTip even when the colours differ.
  if (target.room <= 0) return {false, StickPickTip::FillTip};
  if (target.empty || target.colorId == sourceColorId) return {true, StickPickTip::None};
  return {false, StickPickTip::DiffTip};
}

int StickPickRule::MoveAmount(int topRun, int targetRoom) { return std::max(0, std::min(topRun, targetRoom)); }

}  // namespace Tolvane
