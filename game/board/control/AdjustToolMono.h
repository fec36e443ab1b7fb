#pragma once
// A scene object's tuning helper: the fonts screens share, and the UI event
// system the ad control checks before an interstitial.

#include <optional>
#include <vector>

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
  // The board's current tube offsets for tuning: the tube layout's row gaps,
  // and the stick mode's; nothing when that control is not there.
  using Offsets = std::vector<std::vector<int>>;
  static std::optional<Offsets> curCupOffsetSp();
  static std::optional<Offsets> curCupOffsetSp_Stick();

  engine::Font* defaultFont = nullptr;
  engine::Font* specialFont = nullptr;
  engine::Font* specialFont_wx = nullptr;

 private:
  static inline AdjustToolMono* s_instance = nullptr;
};

}  // namespace Tolvane
