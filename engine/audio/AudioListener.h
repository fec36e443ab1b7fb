#pragma once
// The ear of the scene. Its volume and pause are global and act on every
// source (a source may ignore the pause).

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  static float volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
  static void Reset();
};

}  // namespace engine
