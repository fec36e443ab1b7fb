#include "game/foundation/services/EffectServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the effect module is installed: nothing plays; uid 0 names no effect.
struct Unset final : IEffectServices {
  int Show(int, const std::any&, engine::GameObject*, int, int) override { return 0; }
  void Close(int) override {}
};
}  // namespace

GameFramework::Seam<IEffectServices>& EffectServices() {
  static GameFramework::Seam<IEffectServices> s("EffectServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (EffectServices(), true);
}  // namespace

}  // namespace Tolvane
