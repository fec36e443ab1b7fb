// The level hub's music over the sound front.
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "game/level/LevelControl.h"
#include "tests/game/foundation/audio/AudioStage.h"

using namespace Tolvane;
using namespace audiotest;

namespace {

// The level hub's music: one voice of clip 1001 in the engine's mixer however
// often a level asks for it, silent again once a settle screen stops it.
TEST_F(Audio, TheLevelMusicPlaysOnceThroughTheMixerUntilItIsClosed) {
  auto musicVoices = [] {
    int n = 0;
    for (const auto& v : engine::AudioMixer::Instance().Voices())
      if (auto* c = v.clip.Get(); c && c->Name() == "Audio/Test/s1001.wav" && !v.paused) ++n;
    return n;
  };
  auto& hub = *LevelControl::I();
  hub.bgMusicAudioID = -1;
  hub.PlayBgAudio();
  const int guid = hub.bgMusicAudioID;
  ASSERT_GT(guid, 0);
  hub.PlayBgAudio();
  EXPECT_EQ(hub.bgMusicAudioID, guid) << "a second level start keeps the music that plays";
  Deliver();
  Run(0.5);
  EXPECT_EQ(musicVoices(), 1);
  EXPECT_EQ(AudioCtrl::curPlayAudioID_Loop(), std::vector<int>{guid});
  // The music switch is heard on the playing music.
  auto musicVolume = [] {
    for (const auto& v : engine::AudioMixer::Instance().Voices())
      if (auto* c = v.clip.Get(); c && c->Name() == "Audio/Test/s1001.wav") return v.volume;
    return -1.0f;
  };
  AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, 0.0f);
  EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
  AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, 1.0f);
  EXPECT_GT(musicVolume(), 0.0f);

  hub.CloseBgAudio();
  EXPECT_EQ(hub.bgMusicAudioID, -1);
  Run(0.5);
  EXPECT_EQ(musicVoices(), 0);
  EXPECT_TRUE(AudioCtrl::curPlayAudioID_Loop().empty());
  hub.CloseBgAudio();  // nothing left to stop
  EXPECT_EQ(hub.bgMusicAudioID, -1);
}

}  // namespace
