// The SDL_mixer output on SDL's dummy driver: voices map to channels and end
// with the mixer's voices.
#ifdef TOLVANE_WITH_SDL

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioOutputSdl.h"
#include "engine/core/Debug.h"

namespace {

// A mono 16-bit WAV of n silent samples at 8 kHz.
std::vector<std::uint8_t> SilentWav(std::uint32_t n) {
  std::vector<std::uint8_t> b;
  // WAV numbers are little-endian, so the lowest byte goes out first.
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // Counts everything after this field: 36 remaining header bytes plus two bytes per sample. For
  // 80000 samples that is 160036.
  put32(36 + n * 2);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(8000);
  // Bytes per second: 8000 samples of one channel at two bytes each.
  put32(16000);
  put16(2);
  put16(16);
  tag("data");
  put32(n * 2);
  b.resize(b.size() + n * 2, 0);
  return b;
}

TEST(AudioOutputSdl, VoicesGetChannelsAndLoseThemWithTheMixer) {
  // Set before Open because SDL reads the variable when it starts its audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Debug::SetConsoleEnabled(false);
  auto out = engine::AudioOutputSdl::Open(8000, 8);
  engine::Debug::SetConsoleEnabled(true);
  if (!out) GTEST_SKIP() << "no SDL audio driver";

  // 80000 samples at 8 kHz last ten seconds, so no voice runs out during the test.
  auto clip = engine::AudioClip::FromBytes("tone", SilentWav(80000));
  ASSERT_TRUE(clip);
  engine::AudioVoice a{1, clip.get(), nullptr, 0.0f, 1.0f, 1.0f, true, false, false};
  engine::AudioVoice b{2, clip.get(), nullptr, 0.0f, 0.5f, 1.0f, false, false, true};
  engine::AudioVoice waiting{3, clip.get(), nullptr, 0.0f, 0.5f, 1.0f, false, true, false};
  out->Sync({a, b, waiting});
  EXPECT_EQ(out->ChannelCount(), 2u);  // a paused voice that never started waits
  a.paused = true;
  // b is missing from this list and loses its channel, while a keeps its own although paused.
  out->Sync({a});
  EXPECT_EQ(out->ChannelCount(), 1u);
  out->Sync({});
  EXPECT_EQ(out->ChannelCount(), 0u);
  // The clip is released only after the empty Sync has given up the channels playing it.
  clip.reset();
  out->Sync({});
}

}  // namespace

#endif
