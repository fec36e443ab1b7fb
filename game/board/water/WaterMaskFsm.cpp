/*
 * Runs the mask of one water layer as three states that share the same item. Build fills the
 * machine and starts it; a tilt hides the icon, an upright tube starts the fade, and the end of
 * the fade returns to the first state. Each update first asks BaseUpdate whether the layer still
 * holds water, because an empty layer destroys the machine.
 */
#include "game/board/water/WaterMaskFsm.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "game/board/water/WaterItem.h"

namespace Tolvane {
namespace {

// Maps the angle to -180..180, so 350 becomes -10 and a small tilt either way stays small in size.
// No item or no rect reads as 0, which counts as upright.
float LocalZ(WaterItem* item) {
  auto* r = item ? item->rect() : nullptr;
  if (!r) return 0.0f;
  float z = std::fmod(r->localEulerAngles().z, 360.0f);
  if (z > 180.0f) z -= 360.0f;
  if (z < -180.0f) z += 360.0f;
  return z;
}

void Green(const std::string& text) { GameFramework::CLog::LogByColor(GameFramework::LogTAG::GameModel, "00FF00", text); }

}  // namespace

void WaterMaskFsm::Build() {
  GameFramework::Fsm<WaterMaskFsm>::StateList states;
  states.push_back(std::make_unique<MaskShowState>(item_));
  states.push_back(std::make_unique<MaskFadeShowState>(item_));
  states.push_back(std::make_unique<MaskNoIconShowState>(item_));
  const auto* key = item_ && item_->rect() ? static_cast<const void*>(item_->rect()) : static_cast<const void*>(this);
  Regist(std::to_string(static_cast<long long>(reinterpret_cast<std::uintptr_t>(key) & 0x7fffffff)) + "_" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this) & 0xffff),
         std::move(states));
  StartState<MaskShowState>();
}

bool WaterMaskStateBase::BaseUpdate() {
  if (!m_waterItem || !owner) return false;
  if (m_waterItem->FillValue() == 0.0f) {
    // The item is copied out first: DestoryFsm may destroy this state, so no member is touched
    // afterwards.
    WaterItem* item = m_waterItem;
    owner = nullptr;
    m_waterItem = nullptr;
    item->DestoryFsm();
    return false;
  }
  return true;
}

void MaskShowState::OnEnter(Fsm* fsm) {
  if (m_waterItem) m_waterItem->ShowMask(true, true);
}

void MaskShowState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!BaseUpdate()) return;
  if (owner && m_waterItem->rect() && LocalZ(m_waterItem) != 0.0f) ChangeState<MaskNoIconShowState>(fsm);
}

void MaskNoIconShowState::OnEnter(Fsm* fsm) {
  Green("OnEnter:MaskNoIconShowState");
  if (m_waterItem) m_waterItem->ShowMask(true, false);
}

void MaskNoIconShowState::OnUpdate(Fsm* fsm, float dt, float realDt) {
  if (!BaseUpdate()) return;
  if (!owner || !m_waterItem->rect()) return;
  curAngle = LocalZ(m_waterItem);
  if (std::fabs(curAngle) < 0.1f) {
    // Snaps to exactly 0, because MaskShowState compares with 0.0f; a leftover 0.05 would hide the
    // icon again.
    m_waterItem->rect()->SetLocalEulerAngles({0, 0, 0});
    ChangeState<MaskFadeShowState>(fsm);
  }
}

void MaskFadeShowState::OnEnter(Fsm* fsm) {
  Green("OnEnter:MaskFadeShowState");
  if (!m_waterItem) return;
  // The fade may end after the machine is gone: only a live machine switches.
  std::weak_ptr<bool> alive = alive_;
  m_waterItem->ShowMaskIconFadeIn([this, fsm, alive] {
    if (alive.lock() && owner) ChangeState<MaskShowState>(fsm);
  });
}

}  // namespace Tolvane
