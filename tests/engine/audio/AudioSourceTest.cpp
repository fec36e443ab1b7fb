/*
 * Drives AudioSource through AudioMixer and checks play time, pausing, volume, one-shots and
 * lifetime as plain numbers. Time moves by explicit Step calls of chosen lengths, or in one test
 * by FrameLoop frames, so expected positions can be worked out by hand. The mixer, the listener
 * settings and the scene are reached through static calls and outlast a single test, which is why
 * the fixture resets the engine before each one and the mixer after it. The last test does without
 * the fixture and builds a source from its registered type name.
 */
#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/host/Engine.h"

namespace {

using engine::AudioListener;
using engine::AudioMixer;
using engine::AudioSource;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetForTests();
    engine::SceneManager::Reset();
    engine::Debug::SetConsoleEnabled(false);
    // Length is samples divided by rate: 16000 / 8000 gives 2 s here, and 4000 / 8000 gives 0.5 s
    // for the click. The expected times below depend on both.
    twoSeconds_ = engine::AudioClip::Create("music", 2 * 8000, 1, 8000);
    halfSecond_ = engine::AudioClip::Create("click", 4000, 1, 8000);
    go_ = engine::GameObject::Create("Speaker");
    source_ = go_->AddComponent<AudioSource>();
    source_->SetClip(twoSeconds_.get());
  }
  void TearDown() override {
    // The clip members are destroyed only after TearDown returns, so the scene and the mixer are
    // reset while the clips that sources point to still exist.
    engine::SceneManager::Reset();
    AudioMixer::Instance().Reset();
    engine::Debug::SetConsoleEnabled(true);
  }
  void Run(std::initializer_list<float> steps) {
    for (float s : steps) AudioMixer::Instance().Step(s);
  }

  // The fixture owns the clips; sources get raw pointers to them, so the clips must outlive
  // playback.
  std::unique_ptr<engine::AudioClip> twoSeconds_, halfSecond_;
  // Held by the engine, not by the fixture; one test destroys this object itself, after which
  // neither pointer may be used.
  engine::GameObject* go_ = nullptr;
  AudioSource* source_ = nullptr;
};

// Position is elapsed time times pitch, over a 2 s clip. Without loop, 1.5 + 1.0 = 2.5 passes the
// end, so the source stops and reads 0; with loop it wraps to 0.5. At pitch 0.5, 5 s of steps
// cover 2.5 s and wrap to 0.5 as well. A negative pitch starts from the end: 2.0 - 0.5 = 1.5. A
// delay uses up step time first, so 1.5 s after a 1 s delay leaves 0.5, and a source still waiting
// already counts as playing.
TEST_F(AudioSourceTest, PlayTimeFollowsPitchAndStopsOrWrapsAtTheEnd) {
  struct Case {
    float pitch;
    bool loop;
    float delay;
    std::vector<float> steps;
    float time;
    bool playing;
  } cases[] = {
      {1.0f, false, 0.0f, {0.5f}, 0.5f, true},
      {2.0f, false, 0.0f, {0.5f}, 1.0f, true},
      {1.0f, false, 0.0f, {1.5f, 1.0f}, 0.0f, false},
      {1.0f, true, 0.0f, {1.5f, 1.0f}, 0.5f, true},
      {0.5f, true, 0.0f, {2.0f, 3.0f}, 0.5f, true},
      {-1.0f, false, 0.0f, {0.5f}, 1.5f, true},
      {-1.0f, false, 0.0f, {2.5f}, 0.0f, false},
      {1.0f, false, 1.0f, {0.5f}, 0.0f, true},
      {1.0f, false, 1.0f, {1.5f}, 0.5f, true},
  };
  for (auto& c : cases) {
    // Ends what the previous case left playing and rewinds, so each case starts from time 0.
    source_->Stop();
    source_->SetPitch(c.pitch);
    source_->SetLoop(c.loop);
    source_->PlayDelayed(c.delay);
    for (float s : c.steps) AudioMixer::Instance().Step(s);
    EXPECT_NEAR(source_->time(), c.time, 1e-4) << "pitch " << c.pitch << " loop " << c.loop << " delay " << c.delay;
    EXPECT_EQ(source_->isPlaying(), c.playing) << "pitch " << c.pitch << " loop " << c.loop;
  }
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndStopRewinds) {
  source_->Play();
  Run({0.25f});
  source_->Pause();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_TRUE(source_->isPaused());
  // A whole second passes while paused; the time must still read 0.25, and UnPause goes on from
  // there to 0.5.
  Run({1.0f});
  EXPECT_NEAR(source_->time(), 0.25f, 1e-5);
  source_->UnPause();
  Run({0.25f});
  EXPECT_NEAR(source_->time(), 0.5f, 1e-5);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(source_->time(), 0.0f);
  // A time set while stopped is where the next Play starts.
  source_->SetTime(1.75f);
  // Starting at 1.75, a step of 0.5 would reach 2.25, past the 2 s end, so the source stops.
  source_->Play();
  Run({0.5f});
  EXPECT_FALSE(source_->isPlaying());
  // A time beyond the clip is clamped to its length.
  source_->SetTime(99.0f);
  EXPECT_FLOAT_EQ(source_->time(), 2.0f);
}

TEST_F(AudioSourceTest, ListenerPauseAndVolumeActOnEveryVoice) {
  auto* other = engine::GameObject::Create("Ui")->AddComponent<AudioSource>();
  other->SetClip(twoSeconds_.get());
  // Sets this source apart: the listener pause below freezes source_ at 0 while this one runs on
  // to 0.5.
  other->SetIgnoreListenerPause(true);
  source_->SetVolume(0.5f);
  source_->Play();
  other->Play();
  AudioListener::SetVolume(0.5f);
  AudioListener::SetPause(true);
  Run({0.5f});
  EXPECT_EQ(source_->time(), 0.0f);
  EXPECT_NEAR(other->time(), 0.5f, 1e-5);

  auto voices = AudioMixer::Instance().Voices();
  // Voices come in the order they were started, so index 0 is source_ and index 1 is the other
  // one.
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_TRUE(voices[0].paused);
  // Source volume times listener volume: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
  EXPECT_FALSE(voices[1].paused);

  // Mute brings the voice's volume to 0 but leaves the voice in the list.
  source_->SetMute(true);
  EXPECT_EQ(AudioMixer::Instance().Voices()[0].volume, 0.0f);
  // Listener volume is clamped, here from 7 down to 1.
  AudioListener::SetVolume(7.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEndOnTheirOwn) {
  source_->Play();
  source_->PlayOneShot(halfSecond_.get(), 0.5f);
  Run({0.25f});
  source_->PlayOneShot(halfSecond_.get());
  EXPECT_EQ(source_->OneShotCount(), 2);
  // The clip and two one-shots each have a voice, with the clip first.
  EXPECT_EQ(AudioMixer::Instance().Voices().size(), 3u);
  EXPECT_FLOAT_EQ(AudioMixer::Instance().Voices()[1].volume, 0.5f);
  // The first one-shot has now run 0.25 + 0.3 = 0.55 s, longer than its 0.5 s clip, and is gone;
  // the second stands at 0.3.
  Run({0.3f});
  EXPECT_EQ(source_->OneShotCount(), 1);
  EXPECT_NEAR(source_->OneShotPositions()[0], 0.3f, 1e-5);
  EXPECT_NEAR(source_->time(), 0.55f, 1e-5);  // the clip's own time is untouched by one-shots
  // Stop ends the one-shots along with the clip.
  source_->Stop();
  EXPECT_EQ(source_->OneShotCount(), 0);
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndPlayOnAwakeStartsOnEnable) {
  go_->SetActive(false);
  // Play on an inactive object has no effect.
  source_->Play();
  EXPECT_FALSE(source_->isPlaying());

  engine::GameObject* g;
  AudioSource* s;
  {
    engine::ConstructionScope scope;  // fields set before the source wakes
    g = engine::GameObject::Create("Jingle");
    s = g->AddComponent<AudioSource>();
    s->SetClip(twoSeconds_.get());
  }
  // Nothing called Play: the source started by itself on waking, when its clip was already set.
  // Turning the object off stops it and turning it on starts it again.
  EXPECT_TRUE(s->isPlaying());
  g->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  // Taking the clip away from a playing source stops it.
  s->SetClip(nullptr);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, TheFrameAdvancesSourcesAndForgetsDestroyedOnes) {
  source_->Play();
  engine::FrameLoop::Instance().RunFrame(0.25);
  engine::FrameLoop::Instance().RunFrame(0.25);
  EXPECT_NEAR(source_->time(), 0.5f, 1e-5);

  // The object is destroyed with both its clip and a one-shot sounding; after the next frame the
  // mixer must track no source and list no voice.
  source_->PlayOneShot(halfSecond_.get());
  engine::Object::DestroyImmediate(go_);
  engine::FrameLoop::Instance().RunFrame(0.25);
  EXPECT_EQ(AudioMixer::Instance().TrackedCount(), 0u);
  EXPECT_TRUE(AudioMixer::Instance().Voices().empty());
}

}  // namespace

namespace {

TEST(AudioSourceType, IsBuiltByNameWithItsFieldsClamped) {
  engine::ResetForTests();
  engine::SceneManager::Reset();
  AudioSource::RegisterType();
  auto* g = engine::GameObject::Create("Named");
  auto* c = g->AddComponent("AudioSource");
  auto* s = dynamic_cast<AudioSource*>(c);
  ASSERT_NE(s, nullptr);
  // Volume 3.0 is outside the range and becomes 1, so values read as fields are clamped too; pitch
  // 0.5 passes unchanged.
  engine::TypeRegistry::Instance().ReadFields(*s, {{"volume", 3.0}, {"pitch", 0.5}, {"loop", true}, {"playOnAwake", false}});
  EXPECT_EQ(s->volume(), 1.0f);
  EXPECT_EQ(s->pitch(), 0.5f);
  EXPECT_TRUE(s->loop());
  EXPECT_FALSE(s->playOnAwake());
  EXPECT_EQ(engine::TypeRegistry::Instance().WriteFields(*s)["loop"], true);
  engine::SceneManager::Reset();
}

}  // namespace
