// A sound of the audio table reaches the player: its clip comes over the
// resource road from the bundle named after the table path.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/GameFrameEntry.h"
#include "engine/core/GameObject.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/audio/AudioHelper.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/AudioTypes.h"
#include "game/startup/standins/StandInServices.h"
#include "resources/AssetBundleManager.h"
#include "resources/AssetbundleModule.h"
#include "tests/resources/ResFixture.h"

using namespace Tolvane;
using GameFramework::GameFrameEntry;

namespace {

// A short mono 16-bit PCM WAV.
restest::Bytes Wav(int samples) {
  auto put32 = [](restest::Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [](restest::Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  restest::Bytes b;
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  const std::uint32_t data = static_cast<std::uint32_t>(samples * 2);
  tag("RIFF");
  put32(b, 36 + data);
  tag("WAVE");
  tag("fmt ");
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, 8000);
  put32(b, 16000);
  put16(b, 2);
  put16(b, 16);
  tag("data");
  put32(b, data);
  for (int i = 0; i < samples; ++i) put16(b, static_cast<std::uint16_t>((i % 16) * 1000));
  return b;
}

class AudioClipRoad : public restest::ResFixture {
 protected:
  void SetUp() override {
    ResFixture::SetUp();
    InstallStandInServices();
  }
  void Start() {
    StartPipeline();
    GameFrameEntry::GetModule<GameFramework::AssetbundleModule>();
  }
};

TEST_F(AudioClipRoad, TheClipOfATablePathLoadsFromItsBundleAndIsLogged) {
  AddBundle("audio/once/ping.wav.pak3d", {{"Audio/Once/ping.wav", "AudioClip", Wav(800)}});
  Start();
  EXPECT_EQ(AudioHelper::AssetName("Audio/Once/ping.wav"), "ping");
  engine::AudioClip* clip = nullptr;
  bool called = false;
  AudioHelper::LoadAudioClip("Audio/Once/ping.wav", [&](engine::AudioClip* c) {
    called = true;
    clip = c;
  });
  for (int i = 0; i < 20 && !called; ++i) Frame();
  ASSERT_TRUE(called);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 800);
  EXPECT_EQ(Count("Audio/Once/ping.wav"), 1) << "each clip loaded is logged";

  bool missingCalled = false;
  AudioHelper::LoadAudioClip("Audio/Once/none.wav", [&](engine::AudioClip* c) {
    missingCalled = true;
    EXPECT_EQ(c, nullptr);
  });
  for (int i = 0; i < 20 && !missingCalled; ++i) Frame();
  EXPECT_TRUE(missingCalled);
  EXPECT_EQ(Count("Audio:音频加载失败 Audio/Once/none.wav"), 1);
}

TEST_F(AudioClipRoad, APlayedSoundIdHasItsClip) {
  AddBundle("audio/once/ping.wav.pak3d", {{"Audio/Once/ping.wav", "AudioClip", Wav(800)}});
  Start();
  AudioData row;
  row.id = 1102;
  row.VoiceType = 2;
  row.Atype = 1;
  row.Ptype = static_cast<int>(AudioActionType::Once);
  row.Vol = 1;
  row.ResPath = "Audio/Once/ping.wav";
  AudioManager::Instance().InitAudioManager({row});
  AudioCtrl::Instance().PlayAudio(1102);
  engine::AudioSource* playing = nullptr;
  for (int i = 0; i < 20 && !playing; ++i) {
    Frame();
    for (auto* s : engine::GameObject::FindObjectsOfType<engine::AudioSource>())
      if (s->clip()) playing = s;
  }
  ASSERT_NE(playing, nullptr) << "the sound plays with its clip";
  EXPECT_EQ(playing->clip()->samples(), 800);
}

// Plays of one clip, the later ones served from the cache, each hold its
// bundle from the load to the end of the play and give it back once: the
// count stays exact, no release goes unmatched, and the bundle stays loaded
// past the unload countdown while a loop of the clip still plays.
TEST_F(AudioClipRoad, PlaysOfOneCachedClipHoldItsBundleExactlyWhileTheyPlay) {
  AddBundle("audio/once/ping.wav.pak3d", {{"Audio/Once/ping.wav", "AudioClip", Wav(800)}});
  Start();
  auto row = [](int id, AudioActionType type) {
    AudioData r;
    r.id = id;
    r.VoiceType = 2;
    r.Atype = 1;
    r.Ptype = static_cast<int>(type);
    r.Vol = 1;
    r.ResPath = "Audio/Once/ping.wav";
    return r;
  };
  AudioManager::Instance().InitAudioManager({row(1102, AudioActionType::Once), row(1103, AudioActionType::Loop)});
  auto count = [] {
    const auto& loaded = GameFramework::AssetBundleManager::LoadedBundles();
    auto it = loaded.find("audio/once/ping.wav.pak3d");
    return it == loaded.end() ? -100 : it->second->m_ReferencedCount;
  };
  auto playing = [] {
    int n = 0;
    for (auto* s : engine::GameObject::FindObjectsOfType<engine::AudioSource>()) n += s->clip() ? 1 : 0;
    return n;
  };
  auto until = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 120 && !done(); ++i) Frame();
    ASSERT_TRUE(done());
  };

  // One after another, then two at once: each play counts while it lasts.
  for (int i = 0; i < 3; ++i) {
    AudioCtrl::Instance().PlayAudio(1102);
    until([&] { return playing() == 1; });
    EXPECT_EQ(count(), 1) << "play " << i;
    until([&] { return playing() == 0; });
    EXPECT_EQ(count(), 0) << "play " << i;
  }
  AudioCtrl::Instance().PlayAudio(1102);
  AudioCtrl::Instance().PlayAudio(1102);
  until([&] { return playing() == 2; });
  EXPECT_EQ(count(), 2);
  until([&] { return playing() == 0; });
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(Count("released more often than loaded"), 0);

  // A loop of the clip keeps its bundle through the countdown; its stop lets it go.
  const int loop = AudioCtrl::Instance().PlayAudio(1103);
  until([&] { return playing() == 1; });
  Frames(61 * 60);
  EXPECT_EQ(count(), 1) << "the bundle of a playing clip was let go";
  EXPECT_EQ(playing(), 1);
  AudioCtrl::Instance().StopAudio(loop);
  EXPECT_EQ(count(), 0);
  Frames(61 * 60);
  EXPECT_EQ(count(), -100) << "the bundle no play holds stayed";
  EXPECT_EQ(Count("released more often than loaded"), 0);
}

}  // namespace
