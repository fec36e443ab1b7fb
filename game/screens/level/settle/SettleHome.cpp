/*
 * Keeps the one SettleHome, built on first use, and runs its pop-up hook.
 */
#include "game/screens/level/settle/SettleHome.h"

#include <memory>

#include "framework/CLog.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {
std::unique_ptr<SettleHome>& Slot() {
  static std::unique_ptr<SettleHome> s;
  return s;
}
}  // namespace

SettleHome& SettleHome::Instance() {
  if (!Slot()) {
    Slot().reset(new SettleHome());
    // Each new instance registers its own reset; once that runs, the next Instance() call builds
    // afresh and references taken earlier are invalid.
    GameFramework::TestResets::Add("SettleHome", [] { Slot().reset(); });
  }
  return *Slot();
}

void SettleHome::SetCoinStartPos(engine::Vector3 world) {
  coinStartPosInGS = world;
  hasCoinStartPos = true;
}

void SettleHome::ShowPopUI() {
  if (showPopUI) {
    showPopUI();
    return;
  }
  if (!loggedNoQueue_) GameFramework::CLog::Warning("SettleHome: 主页弹窗队列未连接，下一个弹窗不显示");
  loggedNoQueue_ = true;
}

}  // namespace Tolvane
