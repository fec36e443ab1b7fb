/*
 * Checks a small pool of audio sources that limits how many copies of a sound overlap. Each
 * request takes a free slot and holds it for a set time, whether or not its source is still
 * playing; with no free slot the request is dropped. The fixture fills the pool and runs one frame
 * so that the component can start before any sound is asked for.
 */
#include <gtest/gtest.h>

#include "framework/services/TestResets.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/SoundMixing.h"

using namespace uitest;
using SoundComponent::SoundMixing;

namespace {

class SoundMixingTest : public WidgetTest {
 protected:
  std::unique_ptr<engine::AudioClip> clip;
  SoundMixing* mix = nullptr;
  std::vector<engine::AudioSource*> sources;
  void SetUp() override {
    WidgetTest::SetUp();
    // 40000 samples at 8000 a second last 5 s, longer than any test here runs, so a source never
    // falls silent by itself.
    clip = engine::AudioClip::Create("pop", 8000 * 5, 1, 8000);
    auto* go = engine::GameObject::Create("Pop");
    for (int i = 0; i < 3; ++i) {
      auto* s = engine::GameObject::Create("Src", &go->transform())->AddComponent<engine::AudioSource>();
      s->SetClip(clip.get());
      sources.push_back(s);
    }
    mix = go->AddComponent<SoundMixing>();
    for (auto* s : sources) mix->audioSources.emplace_back(s);
    Frames(1);  // start
  }
  // The mixer and the stored preferences outlive a test, so the volume set in one must not carry
  // over to the next.
  void TearDown() override {
    engine::AudioMixer::Instance().Reset();
    GameFramework::TestResets::Run("UserDataPrefs");
    WidgetTest::TearDown();
  }
  int Playing() const {
    int n = 0;
    for (auto* s : sources) n += s->isPlaying();
    return n;
  }
};

TEST_F(SoundMixingTest, BusySlotsDropRequestsUntilMixTimePasses) {
  for (int i = 0; i < 4; ++i) mix->PlaySound();
  EXPECT_EQ(Playing(), 3);
  // Stopping the sources does not free the slots. After 10 frames, about 0.17 s, a request is
  // still dropped; after 19, about 0.32 s, the first slot is taken again.
  for (auto* s : sources) s->Stop();
  Frames(10);  // 1/6 s: still busy
  mix->PlaySound();
  EXPECT_EQ(Playing(), 0);
  Frames(9);  // past 0.3 s
  mix->PlaySound();
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundMixingTest, MutedRequestTakesASlotButPlaysNothing) {
  // The preferences must be ready before the volume is set through them.
  GameFramework::UserDataPrefs::OnInit();
  ASSERT_TRUE(GameFramework::UserDataPrefs::IsInit());
  GameFramework::GlobalData::SetSoundGameVolume(0.5f);
  mix->PlaySound();
  EXPECT_TRUE(mix->IsBusy(0));
  EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundMixingTest, PausedGameNeverReleasesSlots) {
  mix->PlaySound();
  engine::Time::SetTimeScale(0);
  // One second of frames is well past the 0.3 s hold, but the hold is counted in game time, which
  // stands still here.
  Frames(60);
  EXPECT_TRUE(mix->IsBusy(0));
  engine::Time::SetTimeScale(1);
}

TEST_F(SoundMixingTest, EmptyPoolDoesNothing) {
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<SoundMixing>();
  empty->PlaySound();  // before start: no slots
  Frames(1);
  empty->PlaySound();
  // Asking about a slot that does not exist gives false.
  EXPECT_FALSE(empty->IsBusy(0));
}

}  // namespace
