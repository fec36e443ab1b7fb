#pragma once
// Where the sound front gets its clips: the resource helpers own the loading.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class AudioClip;
}

namespace Tolvane {

class IAudioClipSource {
 public:
  virtual ~IAudioClipSource() = default;
  // The clip of a table path, delivered now or later; nullptr when it cannot be loaded.
  virtual void LoadAudioClip(const std::string& resPath, std::function<void(engine::AudioClip*)> done) = 0;
  virtual void UnloadAudioClip(const std::string& resPath) = 0;
};

GameFramework::Seam<IAudioClipSource>& AudioClipSource();

}  // namespace Tolvane
