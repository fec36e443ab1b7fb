#pragma once
// The stored sound and music volumes (0..1) the sound front reads and writes.

#include "framework/services/Seam.h"

namespace Tolvane {

class ISoundSettings {
 public:
  virtual ~ISoundSettings() = default;
  virtual float SoundVolume() = 0;
  virtual void SetSoundVolume(float volume) = 0;
  virtual float MusicVolume() = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

GameFramework::Seam<ISoundSettings>& SoundSettings();

}  // namespace Tolvane
