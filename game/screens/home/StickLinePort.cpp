/*
 * Serves the ball-line screens a table of replaceable functions, each forwarding to
 * StickLevelControl or the settings. Get builds and fills the table on first use, and Reset writes
 * the default functions back.
 */
#include "game/screens/home/StickLinePort.h"

#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/level/modes/StickLevelControl.h"

namespace Tolvane {

namespace {

void FillFromLine(StickLinePort& p) {
  // Each function asks for the control when it is called, so filling the table does not touch it.
  p.CurSelectLevelIndex = [] { return StickLevelControl::I()->CurSelectLevelIndex(); };
  p.SetCurSelectLevelIndex = [](int v) { StickLevelControl::I()->SetCurSelectLevelIndex(v); };
  p.CurMaxLevelIndex = [] { return StickLevelControl::I()->CurMaxLevelIndex(); };
  p.SetCurMaxLevelIndex = [](int v) { StickLevelControl::I()->SetCurMaxLevelIndex(v); };
  p.IsInGuiding = [] { return StickLevelControl::I()->isInGuiding; };
  p.SetInGuiding = [](bool on) { StickLevelControl::I()->isInGuiding = on; };
  p.IsComGuide = [] { return StickLevelControl::I()->IsComGuide(); };
  p.IsAreadyUnlock = [] { return StickLevelControl::I()->IsAreadyUnlock(); };
  p.SetIsAreadyUnlock = [](bool on) { StickLevelControl::I()->SetIsAreadyUnlock(on); };
  p.LevelUp = [] { return StickLevelControl::I()->levelUpShown; };
  p.SetLevelUp = [](bool on) { StickLevelControl::I()->levelUpShown = on; };
  p.EnterModel = [] { StickLevelControl::I()->EnterModel(); };
  p.TopShowLevelNum = [] {
    const SettingConfig* s = ConfigMgr::Instance().settingConfig.get();
    // Without loaded settings the number is 3.
    return s ? s->TopShowLevelNum : 3;
  };
}

}  // namespace

StickLinePort& StickLinePort::Get() {
  // The table is created once and never deleted, so references to it stay valid until the process
  // ends.
  static StickLinePort* port = [] {
    auto* p = new StickLinePort();
    FillFromLine(*p);
    GameFramework::TestResets::Add("StickLinePort", [] { StickLinePort::Reset(); });
    return p;
  }();
  return *port;
}

// Refills the same object, which drops replaced functions while references already handed out
// remain good.
void StickLinePort::Reset() { FillFromLine(Get()); }

}  // namespace Tolvane
