#pragma once
// A scene object's tuning helper: the fonts screens share, and the UI event
// system the ad control checks before an interstitial.

#include "engine/core/Behaviour.h"

namespace engine {
class Font;
}

namespace Tolvane {

class AdjustToolMono : public engine::Behaviour {
 public:
  static AdjustToolMono* instance() { return s_instance; }
  ~AdjustToolMono() override;
  void Awake() override;

  static bool EventSystemIsNull();
  // Two green lines: the current event system and the object that carries it.
  static void DebugEventSystem();

  engine::Font* defaultFont = nullptr;
  engine::Font* specialFont = nullptr;
  engine::Font* specialFont_wx = nullptr;

 private:
  static inline AdjustToolMono* s_instance = nullptr;
};

}  // namespace Tolvane
