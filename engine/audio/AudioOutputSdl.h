#pragma once
// Sound through SDL_mixer for a windowed run: one mixer channel per voice,
// the clip's WAV or Ogg bytes decoded once per clip. Pitch and seeking are
// not available there; a clip is heard from its start at normal speed.

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioOutputSdl : public AudioOutput {
 public:
  // Opens the audio device; nullptr (with a log line) when there is none.
  static std::unique_ptr<AudioOutputSdl> Open(int frequency = 44100, int channels = 32);
  ~AudioOutputSdl() override;

  void Sync(const std::vector<AudioVoice>& voices) override;
  // Voices now sounding through a channel (tests).
  std::size_t ChannelCount() const { return channels_.size(); }

 private:
  AudioOutputSdl() = default;
  struct Chunk;
  Chunk* ChunkFor(const AudioVoice& voice);

  std::map<std::uint64_t, int> channels_;  // voice id → mixer channel
  std::set<std::uint64_t> finished_;       // voices the device already ended
  std::map<const void*, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace engine
