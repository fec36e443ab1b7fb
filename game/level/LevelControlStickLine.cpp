/*
 * Passes the screens' questions about the ball line straight to StickLevelControl, looked up on
 * each call, so no answer is cached here.
 */
#include "game/level/LevelControlStickLine.h"

#include "game/level/modes/StickLevelControl.h"

namespace Tolvane {

namespace {
StickLevelControl& Line() { return *StickLevelControl::I(); }
}  // namespace

int LevelControlStickLine::CurSelectLevelIndex() { return Line().CurSelectLevelIndex(); }
void LevelControlStickLine::SetCurSelectLevelIndex(int level) { Line().SetCurSelectLevelIndex(level); }
int LevelControlStickLine::CurMaxLevelIndex() { return Line().CurMaxLevelIndex(); }
bool LevelControlStickLine::IsAreadyUnlock() { return Line().IsAreadyUnlock(); }
void LevelControlStickLine::SetIsAreadyUnlock(bool on) { Line().SetIsAreadyUnlock(on); }
bool LevelControlStickLine::IsInGuiding() { return Line().isInGuiding; }
void LevelControlStickLine::SetInGuiding(bool on) { Line().isInGuiding = on; }
bool LevelControlStickLine::IsComGuide() { return Line().IsComGuide(); }
// The level-up flag is the line's plain levelUpShown field, read and written directly as
// isInGuiding is, whereas the unlock flag goes through the line's own accessors.
bool LevelControlStickLine::LevelUp() { return Line().levelUpShown; }
void LevelControlStickLine::SetLevelUp(bool on) { Line().levelUpShown = on; }
void LevelControlStickLine::EnterModel() { Line().EnterModel(); }

}  // namespace Tolvane
