/*
 * Gives static access to the scene's tuning helper and to diagnostic values. Awake publishes the
 * newest helper as the instance. The offset getters copy from whichever board control exists and
 * need no helper instance.
 */
#include "game/board/control/AdjustToolMono.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/stick/CupStickControl.h"

namespace Tolvane {

AdjustToolMono::~AdjustToolMono() {
  // A newer helper may have taken the slot, and an older one going away must not clear it.
  if (s_instance == this) s_instance = nullptr;
}

void AdjustToolMono::Awake() { s_instance = this; }

bool AdjustToolMono::EventSystemIsNull() { return engine::EventSystem::current() == nullptr; }

void AdjustToolMono::DebugEventSystem() {
  const engine::Color green{0, 1, 0, 1};
  engine::EventSystem* current = engine::EventSystem::current();
  GameFramework::CLog::LogByColor(green, std::string("当前EventSystem:") + (current ? "EventSystem" : "null"));
  GameFramework::CLog::LogByColor(green, std::string("EventSystem所在物体:") +
                                             (current ? current->gameObject().Name() : std::string("null")));
}

namespace {
AdjustToolMono::Offsets AsLists(const std::vector<std::pair<int, int>>& pairs) {
  AdjustToolMono::Offsets out;
  out.reserve(pairs.size());
  // Each pair becomes an inner list of two, so (1, -3) turns into {1, -3}.
  for (const auto& [a, b] : pairs) out.push_back({a, b});
  return out;
}
}  // namespace

std::optional<AdjustToolMono::Offsets> AdjustToolMono::curCupOffsetSp() {
  // No value means the layout is absent, which differs from an empty list of offsets.
  if (!CupCtrl::HasInstance() || !CupCtrl::Instance().cupSizeAdpatSystem) return std::nullopt;
  return AsLists(CupCtrl::Instance().cupSizeAdpatSystem->curCupOffsetSp());
}

std::optional<AdjustToolMono::Offsets> AdjustToolMono::curCupOffsetSp_Stick() {
  if (!CupStickControl::HasInstance()) return std::nullopt;
  return AsLists(CupStickControl::Instance().curCupOffsetSp);
}

}  // namespace Tolvane
