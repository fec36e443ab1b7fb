// The pour sound of a tube through the engine's mixer: the tube layout's
// source takes the audio table's pour clip (1002), the receiving tube sounds
// while water falls into it and follows the pour speed, pauses and volume.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/data/GlobalData.h"
#include "game/board/lipstick/LipStickCupItem.h"
#include "game/board/views/BoardFind.h"
#include "tests/game/board/BoardFixture.h"

namespace boardtest {
namespace {

constexpr const char* kPourClip = "Audio/Loop/push_water.wav";

class PourSoundTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    AudioData row;
    row.id = 1002;
    row.VoiceType = 2;
    row.Atype = 1;
    row.Ptype = 2;
    row.Vol = 0.8f;
    row.ResPath = kPourClip;
    AudioManager::Instance().InitAudioManager({row});
    AudioHelper::SetClipSource([this](const std::string& path, std::function<void(engine::AudioClip*)> done) {
      asked.push_back(path);
      made.push_back(engine::AudioClip::Create(path, 16000, 1, 16000));
      if (done) done(made.back().get());
    });
  }
  // The mixer's voices of the pour clip.
  static std::vector<engine::AudioVoice> PourVoices() {
    std::vector<engine::AudioVoice> out;
    for (const auto& v : engine::AudioMixer::Instance().Voices())
      if (auto* c = v.clip.Get(); c && c->Name() == kPourClip) out.push_back(v);
    return out;
  }
  static engine::AudioSource* SourceOf(int tube) {
    return FindDeepComponent<engine::AudioSource>(&Tube(tube).m_cupItem->gameObject()->transform(), "objCup");
  }
  std::vector<std::string> asked;
  std::vector<std::unique_ptr<engine::AudioClip>> made;
};

TEST_F(PourSoundTest, TheReceivingTubeSoundsThePourClipWhileWaterFallsAndFollowsSpeedPauseAndVolume) {
  SetLevel({3}, 4, {"1/1/2/2", "1/1", "#"});
  Load();
  ASSERT_TRUE(Settle());
  EXPECT_NE(std::find(asked.begin(), asked.end(), kPourClip), asked.end()) << "the tubes ask for the pour clip";
  EXPECT_TRUE(PourVoices().empty()) << "silent before a pour";
  ASSERT_NE(SourceOf(2), nullptr) << "the tube layout carries the pour sound's source";
  ASSERT_TRUE(SourceOf(2)->clip()) << "the source has the pour clip";

  CupCtrl::Instance().AddCupPushSpRatio(3);
  Tap(0);
  Frames(12);
  Tap(2);
  int frames = 0;
  while (PourVoices().empty() && frames++ < 200) Frames(1);
  const auto voices = PourVoices();
  ASSERT_EQ(voices.size(), 1u) << "one voice, the target's";
  EXPECT_EQ(voices[0].source, SourceOf(2));
  EXPECT_TRUE(voices[0].loop);
  const float ratio = CupCtrl::Instance().cupCurOperateSpRatio();
  EXPECT_FLOAT_EQ(voices[0].pitch, (ratio - 1) * CupCtrl::Instance().settings().audioSpAddRatio / 100.0f + 1);

  // Play pausing keeps the sound where it was; the level's end stops it.
  Items().PauseAllWaterAudio(false);
  ASSERT_EQ(PourVoices().size(), 1u);
  EXPECT_TRUE(PourVoices()[0].paused);
  Items().ContinueAllWaterAudio();
  ASSERT_EQ(PourVoices().size(), 1u);
  EXPECT_FALSE(PourVoices()[0].paused);

  Tube(2).m_cupItem->SetWaterAudioVol(0.25f);
  EXPECT_FLOAT_EQ(PourVoices()[0].volume, 0.25f);
  Items().SetAllWaterAudioVol();  // after a volume change: the stored sound volume
  EXPECT_FLOAT_EQ(SourceOf(2)->volume(), GameFramework::GlobalData::SoundGameVolume());

  ASSERT_TRUE(Settle());
  EXPECT_TRUE(PourVoices().empty()) << "the sound ends with the pour";

  // A second pour, stopped by the level-complete pause.
  Tap(0);
  Frames(12);
  Tap(1);
  frames = 0;
  while (PourVoices().empty() && frames++ < 200) Frames(1);
  ASSERT_EQ(PourVoices().size(), 1u);
  EXPECT_EQ(PourVoices()[0].source, SourceOf(1));
  Items().PauseAllWaterAudio(true);
  EXPECT_TRUE(PourVoices().empty());
}

// The lipstick tube is built from its own layout: its body carries the pour
// sound as the glass tube's does, beside the fade group the completion uses.
TEST_F(PourSoundTest, ALipstickTubeSoundsThePourClipToo) {
  level->model = LevelModelType::LipstickLevel;
  CupCtrl::Instance().cupItem_ABPath = LipStickCupItem::kPath;
  SetLevel({3}, 4, {});
  level->savedBoard = {"1/1/2/2", "1/1", "#"};
  Load();
  ASSERT_TRUE(Settle());
  ASSERT_NE(dynamic_cast<LipStickCupItem*>(Tube(2).m_cupItem), nullptr);
  ASSERT_NE(SourceOf(2), nullptr) << "the lipstick layout carries the pour sound's source";
  Tap(0);
  Frames(12);
  Tap(2);
  int frames = 0;
  while (PourVoices().empty() && frames++ < 200) Frames(1);
  ASSERT_EQ(PourVoices().size(), 1u);
  EXPECT_EQ(PourVoices()[0].source, SourceOf(2));
}

}  // namespace
}  // namespace boardtest
