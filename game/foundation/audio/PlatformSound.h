#pragma once
// What the sound front asks of the phone's own sound and vibration player
// (owned by the SDK layer).

#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class IPlatformSound {
 public:
  virtual ~IPlatformSound() = default;
  // A sound id, 0 when the platform did not play it.
  virtual int PlayEffect(const std::string& path, float gain) = 0;
  virtual void StopEffect(int soundId) = 0;
  virtual void SetEffectsVolume(float volume) = 0;
  // Paths joined by the sound table's separator.
  virtual void PreloadEffect(const std::string& paths) = 0;
  virtual void EndEffects() = 0;
  virtual void Vibrate(long long ms, int level) = 0;
};

GameFramework::Seam<IPlatformSound>& PlatformSound();

}  // namespace Tolvane
