/*
 * Provides the one seam through which clips are loaded, built with a source that has no clips.
 */
#include "game/foundation/audio/AudioClipSource.h"

#include <memory>

namespace Tolvane {

namespace {
struct Unset final : IAudioClipSource {
  // Answers at once with null, so the caller is not left waiting.
  void LoadAudioClip(const std::string&, std::function<void(engine::AudioClip*)> done) override {
    if (done) done(nullptr);
  }
  void UnloadAudioClip(const std::string&) override {}
};
}  // namespace

GameFramework::Seam<IAudioClipSource>& AudioClipSource() {
  static GameFramework::Seam<IAudioClipSource> s("AudioClipSource", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
