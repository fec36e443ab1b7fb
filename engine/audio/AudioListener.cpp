/*
 * Keeps one process-wide volume and pause flag, which the AudioMixer applies to its sources; Reset
 * returns to full volume, not paused.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

namespace {
float g_volume = 1.0f;
bool g_paused = false;
}  // namespace

float AudioListener::volume() { return g_volume; }
void AudioListener::SetVolume(float volume) { g_volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return g_paused; }
void AudioListener::SetPause(bool paused) { g_paused = paused; }
void AudioListener::Reset() {
  g_volume = 1.0f;
  g_paused = false;
}

}  // namespace engine
