#pragma once
// Loads and unloads the clip of an audio-table path over the resource road:
// the asset named after the file (up to its first dot) in the bundle named
// after the lower-case path, or through the package when the second pipeline
// is on. Each clip loaded is logged; a clip that cannot be loaded is null.

#include <functional>
#include <string>

namespace engine {
class AudioClip;
}

namespace Tolvane {

class AudioHelper {
 public:
  // Calls back now or later; with nullptr when the clip cannot be loaded. The
  // clip stays cached with its bundle: for a view that keeps it for the run.
  static void LoadAudioClip(const std::string& resPath, std::function<void(engine::AudioClip*)> done);
  // The same for one play: a clip handed over comes with one reference on its
  // bundle, which UnLoadAudioClip gives back once the play is over, so the
  // bundle stays loaded exactly while some play holds its clip.
  static void LoadHeldAudioClip(const std::string& resPath, std::function<void(engine::AudioClip*)> done);
  static void UnLoadAudioClip(const std::string& resPath);
  // "Audio/Once/btn_click.wav" -> "btn_click".
  static std::string AssetName(const std::string& resPath);

  // Where clips come from: the resource road unless a test hands them over
  // itself (nullptr restores the road); the test then hears each release.
  using ClipSource = std::function<void(const std::string& resPath, std::function<void(engine::AudioClip*)>)>;
  using ClipRelease = std::function<void(const std::string& resPath)>;
  static void SetClipSource(ClipSource source, ClipRelease release = nullptr);
};

}  // namespace Tolvane
