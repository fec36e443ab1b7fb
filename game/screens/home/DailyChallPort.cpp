/*
 * Creates one table of replaceable functions on the first Get and keeps it for the life of the
 * program. Reset refills the same object, so references taken earlier stay valid while replaced
 * functions return to their defaults.
 */
#include "game/screens/home/DailyChallPort.h"

#include "game/screens/home/ComingSoonTip.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {
void FillFreshPlayer(DailyChallPort& p) {
  p.curDairlyState = [] { return DairlyState::Run; };
  p.CurTimeDown = [] { return 24 * 3600 - 1; };
  p.LevelNum = [] { return 5; };
  p.CurLevelIndex = [] { return 1; };
  p.LevelIsCom = [] { return false; };
  // Stages are level numbers; the last, 5, is also the cycle's last level.
  p.rewardStage = [] { return std::vector<int>{2, 4, 5}; };
  p.EnterModel = [] { ComingSoonTip::Show("DairlyLevelControl.EnterModel"); };
  p.ResetAcitivity = [] {};
}
}  // namespace

DailyChallPort& DailyChallPort::Get() {
  static DailyChallPort* port = [] {
    auto* p = new DailyChallPort();
    FillFreshPlayer(*p);
    GameFramework::TestResets::Add("DailyChallPort", [] { DailyChallPort::Reset(); });
    return p;
  }();
  return *port;
}

void DailyChallPort::Reset() { FillFreshPlayer(Get()); }

}  // namespace Tolvane
