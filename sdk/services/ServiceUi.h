#pragma once
// The UI module when it runs; nullptr before the game's modules start (the
// SDK starts first) and in runs without the UI module type.

#include <exception>

#include "framework/GameFrameEntry.h"
#include "ui/core/UIModule.h"

namespace ZanthSDK {

inline GameFramework::UIModule* RunningUIModule() {
  try {
    return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace ZanthSDK
