/*
 * Publishes the most recently awakened helper as the shared instance and reports on the current UI
 * event system.
 */
#include "debug/gm/AdjustToolMono.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/CLog.h"

namespace Tolvane {

AdjustToolMono::~AdjustToolMono() {
  // A later Awake may have put another object in the slot, so only the instance still registered
  // there clears it.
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

}  // namespace Tolvane
