#pragma once
// The board stage with the stick mode on: the real stick board, its views and
// machines, over the shipped layouts and tables.

#include <memory>

#include "game/board/stick/BallMoveReader.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/PickItem.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/stick/StickPickStrategy.h"
#include "game/board/stick/StickStates.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/StickBoardQueries.h"

namespace boardtest {

class StickFixture : public BoardFixture, public StickBoardQueries {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    ComFsmManager<StickStateCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
    CupStickControl::Instance().isInModel = true;
    level->model = LevelModelType::StickLevel;
    CupCtrl::Instance().cupItem_ABPath = StickItem::kPath;
  }
  void TearDown() override {
    if (CupCtrl::HasInstance()) CupCtrl::ResetInstance();
    CupStickControl::ResetInstance();
    ComFsmManager<StickStateCtrl>::managerSource = nullptr;
    BoardFixture::TearDown();
  }
  // Loads the level and runs frames until every stick has its machine.
  void LoadSticks(int maxFrames = 400) {
    CupCtrl::Instance().LoadLevelCups(area, [this] { ++loadedCalls; });
    for (int f = 0; f < maxFrames && !(level->loadCom && SticksReady()); ++f) Frames(1);
    ASSERT_TRUE(level->loadCom) << "level did not load";
    ASSERT_TRUE(SticksReady()) << "sticks did not get their pieces";
  }
  static CupState StateOfStick(int i) { return S(i).stickFsm->curCupState(); }
  static void TapStick(int i) { S(i).m_cupItem->OnItemClick(); }
  // The colours on a stick, bottom first, as its pieces show them.
  static std::vector<int> PiecesOf(int i) {
    std::vector<int> out;
    S(i).GetCurData(out);
    return out;
  }
  // Every piece rests in its slot of its own stick's container.
  static bool PiecesAtRest(int i) {
    auto& s = S(i);
    const int n = s.m_BallItems.Count();
    for (int k = 0; k < n; ++k) {
      PickItem* p = s.m_BallItems[k];
      const float want = static_cast<float>(n - 1 - k) * CupStickControl::Instance().foodRealH();
      if (&p->transform().parent()->gameObject() != &s.BallParent()->gameObject()) return false;
      if (std::abs(p->transform().localPosition().y - want) > 0.5f || std::abs(p->transform().localPosition().x) > 0.5f)
        return false;
    }
    return true;
  }
};

}  // namespace boardtest
