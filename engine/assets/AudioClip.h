#pragma once
// A sound: WAV (PCM or float) or Ogg Vorbis bytes with the stream's channels,
// rate and length read from their headers. WAV samples can be read as floats;
// Ogg stays encoded (the mixer decodes it).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class AudioFormat { Pcm, Wav, Ogg };

class AudioClip : public Object {
 public:
  static constexpr const char* kAssetType = "AudioClip";
  // A clip of silent float samples (for code that makes sounds).
  static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // Null with a log line when the bytes are neither a readable WAV nor Ogg Vorbis stream.
  static std::unique_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes);

  AudioFormat format() const { return format_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one per channel group).
  int samples() const { return static_cast<int>(samples_); }
  float length() const { return frequency_ > 0 ? static_cast<float>(double(samples_) / frequency_) : 0.0f; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::int64_t RuntimeMemorySize() const override {
    return Object::RuntimeMemorySize() + static_cast<std::int64_t>(bytes_.capacity() + pcm_.capacity() * sizeof(float));
  }

  // Interleaved samples from frame `offsetSamples` into `out` (its size says
  // how many values); false when the clip cannot be read so (Ogg).
  bool GetData(std::span<float> out, int offsetSamples) const;
  bool SetData(std::span<const float> data, int offsetSamples);

  explicit AudioClip(std::string name) : Object(std::move(name)) {}

 private:
  bool ReadWav();
  bool ReadOgg();
  AudioFormat format_ = AudioFormat::Pcm;
  int channels_ = 0, frequency_ = 0;
  std::uint64_t samples_ = 0;
  std::vector<std::uint8_t> bytes_;
  // WAV: where the sample data lies and how it is coded.
  std::size_t dataOffset_ = 0, dataSize_ = 0;
  int bits_ = 0;
  bool float_ = false;
  std::vector<float> pcm_;  // Create/SetData clips
};

}  // namespace engine
