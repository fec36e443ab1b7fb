#include "game/foundation/audio/SoundSettings.h"

#include <memory>

namespace Tolvane {

namespace {
// Full volume, as a fresh player hears it; nothing is stored.
struct Unset final : ISoundSettings {
  float SoundVolume() override { return 1.0f; }
  void SetSoundVolume(float) override {}
  float MusicVolume() override { return 1.0f; }
  void SetMusicVolume(float) override {}
};
}  // namespace

GameFramework::Seam<ISoundSettings>& SoundSettings() {
  static GameFramework::Seam<ISoundSettings> s("SoundSettings", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
