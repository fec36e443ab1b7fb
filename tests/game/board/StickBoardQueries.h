#pragma once
// What the tests ask of the live stick board: its sticks, whether each has
// its machine, and frames until every stick is idle and no piece moves.

#include <cstddef>

#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "tests/game/board/BoardStage.h"

namespace boardtest {

struct StickBoardQueries {
  static StickItemControl& Sticks() { return *CupStickControl::Instance().itemControl; }
  static StickItemCtrl& S(int i) { return *Sticks().stickItemCtrls.at(static_cast<std::size_t>(i)); }
  static bool SticksReady() {
    auto& list = Sticks().stickItemCtrls;
    if (list.empty()) return false;
    for (auto& s : list)
      if (!s || !s->stickFsm) return false;
    return true;
  }
  static bool SettleSticks(int maxFrames = 600) {
    for (int f = 0; f < maxFrames; ++f) {
      BoardStage::Frames(1);
      bool still = Sticks().CheckAllCupIsIdel();
      for (auto& s : Sticks().stickItemCtrls) still = still && s->ballsMoveCom();
      if (still) return true;
    }
    return false;
  }
};

}  // namespace boardtest
