/*
 * Gives the PlatformSound seam a silent default whose calls do nothing and whose PlayEffect
 * returns 0, the answer for a sound that was not played.
 */
#include "game/foundation/audio/PlatformSound.h"

#include <memory>

namespace Tolvane {

namespace {
struct Unset final : IPlatformSound {
  int PlayEffect(const std::string&, float) override { return 0; }
  void StopEffect(int) override {}
  void SetEffectsVolume(float) override {}
  void PreloadEffect(const std::string&) override {}
  void EndEffects() override {}
  void Vibrate(long long, int) override {}
};
}  // namespace

GameFramework::Seam<IPlatformSound>& PlatformSound() {
  static GameFramework::Seam<IPlatformSound> s("PlatformSound", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
