#include "game/foundation/effects/EffectPlayer.h"

#include <memory>

namespace Tolvane {

namespace {
struct Unset final : IEffectPlayer {
  int ShowEffect(int, const std::any&, engine::GameObject*, int, int) override { return 0; }
  void CloseEffect(int) override {}
};
}  // namespace

GameFramework::Seam<IEffectPlayer>& EffectPlayer() {
  static GameFramework::Seam<IEffectPlayer> s("EffectPlayer", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (EffectPlayer(), true);
}  // namespace

}  // namespace Tolvane
