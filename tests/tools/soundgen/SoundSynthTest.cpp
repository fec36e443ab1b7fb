/*
 * Makes sounds from JSON recipes and checks them by loading the files with the engine's AudioClip,
 * by looking at raw samples and by comparing bytes. MakeSoundFile builds a whole file in the
 * format its name's ending calls for, and returns false with a reason when the recipe or the
 * ending won't do; Synthesize gives the samples alone.
 */
#include "tools/soundgen/SoundSynth.h"

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"

namespace {

using nlohmann::json;

TEST(SoundSynth, EveryKindMakesAClipTheEngineReads) {
  const std::vector<std::pair<std::string, json>> cases = {
      {"a.wav", {{"kind", "click"}}},
      {"a.wav", {{"kind", "lift"}}},
      {"a.wav", {{"kind", "drop"}}},
      {"a.wav", {{"kind", "pour"}, {"seconds", 1.5}}},
      {"a.wav", {{"kind", "chime"}}},
      {"a.wav", {{"kind", "tick"}, {"warning", true}}},
      {"a.wav", {{"kind", "levelup"}}},
      {"a.ogg", {{"kind", "fanfare"}, {"seconds", 2.0}}},
      {"a.ogg", {{"kind", "music"}, {"bpm", 120}, {"bars", 2}}},
  };
  for (const auto& [file, recipe] : cases) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    ASSERT_TRUE(soundgen::MakeSoundFile(file, recipe, bytes, why)) << recipe.dump() << ": " << why;
    auto clip = engine::AudioClip::FromBytes("a", bytes);
    ASSERT_TRUE(clip) << recipe.dump();
    EXPECT_EQ(clip->format(), file.ends_with(".ogg") ? engine::AudioFormat::Ogg : engine::AudioFormat::Wav);
    EXPECT_GT(clip->length(), 0.03f) << recipe.dump();
    EXPECT_LT(clip->length(), 30.0f) << recipe.dump();
  }
}

TEST(SoundSynth, LoopsLastExactlyTheirLengthAndNeverClip) {
  soundgen::Pcm pcm;
  std::string why;
  ASSERT_TRUE(soundgen::Synthesize({{"kind", "music"}, {"bpm", 120}, {"bars", 2}, {"rate", 22050}}, pcm, why));
  // At 22050 samples a second the 4 seconds make 88200 samples, and a loop even one sample off
  // fails.
  EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(4.0 * 22050));  // 2 bars of 4 beats at 120 bpm
  for (float s : pcm.samples) ASSERT_LE(std::fabs(s), 1.0f);
}

TEST(SoundSynth, SameRecipeSameBytesAndTheSeedMatters) {
  json recipe = {{"kind", "pour"}, {"seconds", 1.0}, {"seed", 5}};
  std::vector<std::uint8_t> a, b, c;
  std::string why;
  ASSERT_TRUE(soundgen::MakeSoundFile("p.ogg", recipe, a, why));
  ASSERT_TRUE(soundgen::MakeSoundFile("p.ogg", recipe, b, why));
  // Only the seed differs from the recipe behind a and b. Equal bytes for those two also mean that
  // nothing random, such as an Ogg stream serial, may enter the file.
  recipe["seed"] = 6;
  ASSERT_TRUE(soundgen::MakeSoundFile("p.ogg", recipe, c, why));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(SoundSynth, BadRecipesSayWhy) {
  // Wrong are, in turn, the kind, the recipe's type, the bar count, the rate and the file's
  // ending.
  const std::vector<std::pair<std::string, json>> cases = {
      {"a.wav", {{"kind", "kazoo"}}},
      {"a.wav", json::array()},
      {"a.wav", {{"kind", "music"}, {"bars", 0}}},
      {"a.wav", {{"kind", "click"}, {"rate", 100}}},
      {"a.mp3", {{"kind", "click"}}},
  };
  for (const auto& [file, recipe] : cases) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    EXPECT_FALSE(soundgen::MakeSoundFile(file, recipe, bytes, why)) << recipe.dump();
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
