/*
 * Owns the single stick-mode object and its lifetime. Instance builds it on demand and registers
 * ResetInstance with the quit event, the singleton exit and the test resets; a reset that finds
 * the slot empty returns without recycling anything. The constructor copies the settings row into
 * the measures and gives them their sources: random numbers, the look of a colour and the level
 * loader's count.
 */
#include "game/board/stick/CupStickControl.h"

#include "engine/core/Application.h"
#include "framework/random/RandomHelper.h"
#include "framework/services/TestResets.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/stick/StickItemControl.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/SingleClass.h"

namespace Tolvane {
namespace {

std::unique_ptr<CupStickControl>& Slot() {
  static std::unique_ptr<CupStickControl> instance;
  return instance;
}

// The quit listener that recycles the sticks while their views still exist;
// left to the end of the process, the views would be gone before the sticks.
int& QuitListener() {
  static int id = 0;
  return id;
}

StickSettings ReadSettings() {
  StickSettings s;
  auto* row = ConfigMgr::Instance().settingConfig.get();
  // Without a settings row the defaults of StickSettings stand.
  if (!row) return s;
  s.StickDownGap = row->StickDownGap;
  s.ballGapRatio = row->ballGapRatio;
  s.BallUpH = row->BallUpH;
  s.BallupSpParam = row->BallupSpParam;
  s.ballUpTimeLimt = row->ballUpTimeLimt;
  s.BallMoveSpParam = row->BallMoveSpParam;
  s.BallDownSpParam = row->BallDownSpParam;
  s.balldownTimeLimt = row->balldownTimeLimt;
  for (const auto& p : row->curCupOffsetSp) s.curCupOffsetSp.push_back(p.datas);
  return s;
}

}  // namespace

CupStickControl& CupStickControl::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<CupStickControl>();
    QuitListener() = engine::Application::quitting().Add([] { ResetInstance(); });
    SingleClassExit::Add([] { ResetInstance(); });
    GameFramework::TestResets::Add("CupStickControl", [] { ResetInstance(); });
  }
  return *slot;
}

bool CupStickControl::HasInstance() { return Slot() != nullptr; }

void CupStickControl::ResetInstance() {
  // Zero means no listener is registered. Removing it here keeps a later Instance call from
  // leaving two behind.
  if (QuitListener() != 0) {
    engine::Application::quitting().Remove(QuitListener());
    QuitListener() = 0;
  }
  auto& slot = Slot();
  if (!slot) return;
  // The slot is empty from here on, so HasInstance is already false while the old object, held by
  // this local, recycles its sticks.
  std::unique_ptr<CupStickControl> old = std::move(slot);
  if (old->itemControl) old->itemControl->RecycleCups();
}

CupStickControl::CupStickControl() {
  ApplySettings(ReadSettings());
  SetSources([](int a, int b) { return GameFramework::RandomHelper::Random(a, b); },
             [this](int colorId) -> const StickResLook* {
               auto it = looks_.find(colorId);
               if (it != looks_.end()) return &it->second;
               const StickResConfig* row = ConfigHelper::Instance().GetStickResConfig(colorId);
               // An unknown colour is not cached, so the next request looks it up again.
               if (!row) return nullptr;
               StickResLook look{row->isLiveChangeCom,   row->rAngleRange,           row->rSizeRange,
                                 row->rStickInsertRange, row->rStickInsertValue,     row->rStickInsertRange_com,
                                 row->rStickInsertValue_com};
               // Elements of an unordered_map keep their address when it grows, so a pointer
               // handed out earlier stays valid after further colours are added.
               return &looks_.emplace(colorId, std::move(look)).first->second;
             },
             [] {
               if (!CupCtrl::HasInstance()) return 0;
               return CupCtrl::Instance().levelLoader->CurCupWaterNum();
             });
  itemControl = std::make_unique<StickItemControl>();
}

CupStickControl::~CupStickControl() = default;

float CupStickControl::CurStickH() {
  return CupCtrl::HasInstance() ? CupCtrl::Instance().cupSizeAdpatSystem->CupH() : 0.0f;
}

}  // namespace Tolvane
