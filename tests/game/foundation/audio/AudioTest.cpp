/*
 * Drives the audio manager, its parallel, sequence and single nodes, and the game-side control
 * through the Audio fixture, and reads the outcome from events, source volumes and returned clips.
 * The first three tests drop the fixture's rows and load their own, to see which path a one-shot
 * sound hands to the platform. The others use the fixture's rows and follow one pattern: play,
 * Deliver, Run, compare. Source objects are found by name, which is the action's prefix and the
 * guid, as in "loop_12". The times given to Run are chosen around clip lengths and the one-second
 * fades, so changing a length means working out the steps after it again.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/TestResets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "game/foundation/audio/AudioSpecialDeal.h"
#include "game/foundation/config/ConfigRead.h"
#include "tests/game/foundation/audio/AudioStage.h"
#include "tests/support/OfflinePackage.h"
#include "resources/ResourcesModule.h"

using namespace Tolvane;
using namespace audiotest;

namespace {

TEST_F(Audio, TheTableKeepsTheFirstOfTwoRowsAndHandsOnceSoundsToThePlatform) {
  // SetUp has already loaded rows, and a loaded manager ignores a further InitAudioManager, so it
  // is reset first.
  GameFramework::TestResets::Run("AudioManager");
  // The service takes ownership of this object, so it writes into a string of the test, which
  // stays readable afterwards.
  struct Preloads : NoSdkTools {
    explicit Preloads(std::string& p) : paths(p) {}
    void PreloadEffect(const std::string& p) override { paths = p; }
    std::string& paths;
  };
  // A starting text other than empty tells "never called" apart from "called with nothing".
  std::string preloaded = "unset";
  SdkToolServices().Install(std::make_unique<Preloads>(preloaded));
  // With no config source set, the load fails with one log line and leaves the manager
  // uninitialised, so the same instance can try again below.
  AudioManager::Instance().InitAudioManager();
  EXPECT_FALSE(AudioManager::Instance().isInit());
  EXPECT_EQ(Count("Audio:配置文件AB资源为null"), 1);

  GameFramework::ConfigRead::IsUserJsonUtility = true;
  GameFramework::ConfigRead::SetConfigRes(std::make_unique<TextSource>(std::map<std::string, std::string>{
      {"AudioConfig",
       R"({"Datas":[{"id":1101,"Ptype":1,"Vol":0.5,"ResPath":"Audio/Once/Pop.wav"},)"
       R"({"id":1101,"Ptype":2,"Vol":0.9,"ResPath":"Audio/Loop/Other.wav"},)"
       R"({"id":1001,"VoiceType":1,"Ptype":2,"ResPath":"Audio/Music/bg.ogg"}]})"}}));
  AudioManager::Instance().InitAudioManager();
  auto& m = AudioManager::Instance();
  ASSERT_TRUE(m.isInit());
  EXPECT_EQ(Count("表[音效表]中有相同键(1101)"), 1);
  ASSERT_NE(m.GetAudioData(1101), nullptr);
  // The second 1101 row carries 0.9 and Other.wav; 0.5 and Pop show that the first row stayed.
  EXPECT_FLOAT_EQ(m.GetAudioData(1101)->Vol, 0.5f);
  EXPECT_EQ(m.GetAudioData(1101)->AssetName(), "Pop");
  EXPECT_EQ(m.GetAudioData(1001)->Volume(), 1.0f) << "a row volume of 0 counts as 1";
  const std::string path = m.GetAndroidAudioID(1101);
  // The folder part is lowercased while the file name keeps its case: Audio/Once/Pop.wav ends as
  // /audio/once/Pop.wav.
  EXPECT_TRUE(path.ends_with("/audio/once/Pop.wav")) << path;
  // The preload list ends each path with a comma. Row 1001 is a loop, so it is not in the list and
  // its platform id is empty.
  EXPECT_EQ(preloaded, path + ",");
  EXPECT_EQ(m.GetAndroidAudioID(1001), "");
  ASSERT_NE(m.audioRoot(), nullptr);

  m.InitAudioManager();  // loaded once
  EXPECT_EQ(Count("Audio:设置音频数据"), 1);
  // Destroy clears the loaded state but the reference stays usable, and the next init loads again.
  m.Destroy();
  EXPECT_FALSE(m.isInit());
  m.InitAudioManager();
  EXPECT_TRUE(m.isInit());
}

// With the package pipeline the platform gets the raw copy of the one-shot
// bundle; a sound the package does not hold is left to the engine's mixer.
TEST_F(Audio, WithThePackagePipelineOnceSoundsPointAtTheirRawBundle) {
  auto* yo = testsupport::StartOfflinePackage(
      R"({"bundles": [{"name": "audio_once", "file": "audio_once.bundle", "method": 0,)"
      R"( "assets": {"audio/once/pop.wav": "Pop.wav"}}]})");
  // The package comes up over frames, and the manager must not be given its rows before it is
  // there.
  Frames(3);
  ASSERT_NE(yo->package, nullptr);

  GameFramework::TestResets::Run("AudioManager");
  AudioData pop = Row(1101, AudioActionType::Once);
  // The package lists this asset as audio/once/pop.wav, so the match does not depend on the case
  // of the row's path.
  pop.ResPath = "Audio/Once/Pop.wav";
  AudioData lost = Row(1105, AudioActionType::Once);
  lost.ResPath = "Audio/Once/Lost.wav";
  auto& m = AudioManager::Instance();
  m.InitAudioManager({pop, lost});
  // The bundle name audio_once with "raw" added makes the last part, audio_onceraw.
  EXPECT_EQ(m.GetAndroidAudioID(1101), GameFramework::AppSetting::PlatformName() + "/ResPackage/DefaultPackage/audio_onceraw");
  EXPECT_EQ(m.GetAndroidAudioID(1105), "");
  EXPECT_EQ(Count("Audio:资源包中没有音频 Audio/Once/Lost.wav"), 1);
  // Both the resource switch and the registry are static state that outlives the manager, so they
  // are put back here.
  GameFramework::AppSetting::SetUseNewRes(false);
  GameFramework::PackageRegistry::Reset();
}

// A one-shot sound that came down with a patch is played from its local copy;
// one shipped in the app, or one the list does not know, keeps the app path.
TEST_F(Audio, APatchedOnceSoundPointsThePlatformAtItsLocalCopy) {
  // Answers with a sandbox path for Pop, an app path for Tap and an empty path for other names,
  // and keeps the names it was asked in order.
  struct RawFiles : GameFramework::IBundleServices {
    bool CheckContentIntegrity(const std::string&) override { return true; }
    GameFramework::BundleAssetInfo GetAssetBundleInfo(const std::string& n) override { return {n, ""}; }
    GameFramework::RawAssetInfo GetRawAssetInfo(const std::string& n) override {
      asked.push_back(n);
      if (n == "audio/once/Pop.wav") return {n, "/sandbox/patch/c3f1", "", 2, false};
      if (n == "audio/once/Tap.wav") return {n, "/app/assets/tap", "", 1, true};
      return {n, ""};
    }
    bool CheckHaveLocalAsset(const std::string&) override { return true; }
    std::vector<std::string> asked;
  };
  // Shared, so the test can still read asked after the module has taken its copy.
  auto files = std::make_shared<RawFiles>();
  GameFrameEntry::RegisterModuleType<GameFramework::ResourcesModule>();
  GameFrameEntry::GetModule<GameFramework::ResourcesModule>()->bundleServices = files;

  GameFramework::TestResets::Run("AudioManager");
  AudioData pop = Row(1101, AudioActionType::Once), tap = Row(1102, AudioActionType::Once),
            odd = Row(1103, AudioActionType::Once);
  pop.ResPath = "Audio/Once/Pop.wav";
  // The capitals show that the folder is lowercased before the question is asked, since the name
  // expected below is audio/once/Tap.wav.
  tap.ResPath = "Audio/ONCE/Tap.wav";
  odd.ResPath = "Audio/Once/Odd.wav";
  auto& m = AudioManager::Instance();
  m.InitAudioManager({pop, tap, odd});
  EXPECT_EQ(m.GetAndroidAudioID(1101), "/sandbox/patch/c3f1");
  EXPECT_TRUE(m.GetAndroidAudioID(1102).ends_with("/audio/once/Tap.wav")) << m.GetAndroidAudioID(1102);
  EXPECT_TRUE(m.GetAndroidAudioID(1103).ends_with("/audio/once/Odd.wav")) << m.GetAndroidAudioID(1103);
  // One question for each row, in row order.
  EXPECT_EQ(files->asked, (std::vector<std::string>{"audio/once/Pop.wav", "audio/once/Tap.wav", "audio/once/Odd.wav"}));
  EXPECT_EQ(Count("SDK加载音频路径：/sandbox/patch/c3f1"), 1);
}

TEST_F(Audio, ParallelPlaysReturnGuidsAtOnceAndReportStartAndEnd) {
  auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1101, 1105});
  ASSERT_TRUE(guids);
  ASSERT_EQ(guids->size(), 2u);
  // The guids are known already, but a start is reported only when the clip arrives.
  EXPECT_TRUE(events_.empty());
  Deliver();
  EXPECT_EQ(events_, (std::vector<std::string>{Ev("AudioPlayStart", (*guids)[0]), Ev("AudioPlayStart", (*guids)[1])}));
  ASSERT_NE(Source("once_" + std::to_string((*guids)[0])), nullptr);
  // rfind with position 0 tests only the beginning of the text, so this asks that the parent's
  // name starts with "parallel_".
  EXPECT_EQ(Source("once_" + std::to_string((*guids)[0]))->transform().parent()->gameObject().Name().rfind("parallel_", 0), 0u);
  Run(1.0);
  // Both clips have the default 0.5 s, so one second covers two starts and two ends.
  EXPECT_EQ(events_.size(), 4u);
  EXPECT_EQ(events_[2].rfind("AudioPlayEnd", 0), 0u);
  // An empty id list and an unknown composite type both give no value at all, not an empty list.
  EXPECT_EQ(UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {}), std::nullopt);
  EXPECT_EQ(UIAudioManager::Instance().Play(7, {1101}), std::nullopt);
}

TEST_F(Audio, MusicStoppedInTheFrameItStartsNeverPlays) {
  int guid = AudioCtrl::Instance().PlayAudio(AudioDefine::bgMusic);
  // The loop list takes the guid at the call, before any clip has come, so StopAudio has to take
  // it out again at that stage too.
  EXPECT_EQ(AudioCtrl::curPlayAudioID_Loop(), std::vector<int>{guid});
  AudioCtrl::Instance().StopAudio(guid);
  EXPECT_TRUE(AudioCtrl::curPlayAudioID_Loop().empty());
  // The clip arrives after the stop; it must neither create a source nor report a start.
  Deliver();
  Run(0.2);
  EXPECT_EQ(Source("loop_" + std::to_string(guid)), nullptr);
  for (auto& e : events_) EXPECT_NE(e, Ev("AudioPlayStart", guid));
  // A button sound does not enter the loop list.
  AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
  EXPECT_TRUE(AudioCtrl::curPlayAudioID_Loop().empty());
}

// With a 5 s clip the rise takes the first second and the fall the last: volume 0.5 at 0.5 s, 1
// from 1 s to 4 s, 0.5 at 4.5 s, and the end between 4.5 s and 5.1 s. The Run calls add up to
// these positions.
TEST_F(Audio, AFadeRisesOverOneSecondAndFadesOutBeforeTheClipEnds) {
  lengths_["Audio/Test/s2001.wav"] = 5.0f;
  auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {2001});
  Deliver();
  auto* src = Source("fade_" + std::to_string(guids->front()));
  ASSERT_NE(src, nullptr);
  EXPECT_FLOAT_EQ(src->volume(), 0.0f);
  Run(0.5);
  EXPECT_NEAR(src->volume(), 0.5f, 0.05f);
  Run(1.0);
  EXPECT_FLOAT_EQ(src->volume(), 1.0f);
  Run(2.4);  // position 3.9 s: not yet fading
  EXPECT_FLOAT_EQ(src->volume(), 1.0f);
  Run(0.6);  // position 4.5 s: half way down
  EXPECT_NEAR(src->volume(), 0.5f, 0.1f);
  // The end is reported when the fade-out is over, not when it begins.
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Ev("AudioPlayEnd", guids->front())), 0);
  Run(0.6);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Ev("AudioPlayEnd", guids->front())), 1);
}

TEST_F(Audio, AFadeWithAnEndTimeFadesOnceAndASecondStopReleasesAtOnce) {
  // Longer than the row's end time of 3 s, so the fade seen at 2.1 s can only come from the end
  // time.
  lengths_["Audio/Test/s2002.wav"] = 10.0f;
  auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {2002});
  Deliver();
  const int guid = guids->front();
  Run(2.1);  // end time 3: the fade-out starts at 2 s
  auto* parallel = dynamic_cast<AudioParallel*>(UIAudioManager::Instance().parallel());
  ASSERT_NE(parallel, nullptr);
  ASSERT_TRUE(parallel->Has(guid));
  auto* src = Source("fade_" + std::to_string(guid));
  ASSERT_NE(src, nullptr);
  EXPECT_LT(src->volume(), 1.0f);
  parallel->StopByGUID(guid);  // already fading out: released now, no end event
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Ev("AudioPlayEnd", guid)), 0);
  // Carries the clock to 4.1 s, past the end time, to show that no late end event follows the
  // release.
  Run(2.0);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Ev("AudioPlayEnd", guid)), 0);
}

// A looping row would never end and would hold up the sequence, so inside a sequence it is played
// a single time.
TEST_F(Audio, SequencePlaysOneAfterAnotherAndALoopRowOnce) {
  lengths_["Audio/Test/s2003.wav"] = 0.3f;
  UIAudioManager::Instance().Play(AudioCompositeType::Sequence, {2003, 1101});
  Deliver();
  ASSERT_EQ(events_.size(), 1u);
  // 0.5 s is enough for the 0.3 s clip to end and for the sequence to move on to 1101.
  Run(0.5);
  Deliver();  // the second one's clip is asked for only now
  ASSERT_EQ(events_.size(), 3u);
  EXPECT_EQ(events_[1].rfind("AudioPlayEnd", 0), 0u);
  EXPECT_EQ(events_[2].rfind("AudioPlayStart", 0), 0u);
  Run(1.0);
  EXPECT_EQ(events_.size(), 4u);
}

TEST_F(Audio, ASingleNodeReplacesThePendingSound) {
  lengths_["Audio/Test/s2001.wav"] = 5.0f;
  UIAudioManager::Instance().Play(AudioCompositeType::Single, {2001});
  Deliver();
  auto* single = dynamic_cast<AudioSingle*>(UIAudioManager::Instance().single());
  ASSERT_NE(single, nullptr);
  // The guid is noted now because A is gone by the time its end event is counted.
  const int a = single->current()->GetAudioGuid();
  Run(1.0);
  UIAudioManager::Instance().Play(AudioCompositeType::Single, {1101});  // A fades out for a second
  const int b = single->pending()->GetAudioGuid();
  UIAudioManager::Instance().Play(AudioCompositeType::Single, {1105});  // replaces B, which never plays
  const int c = single->pending()->GetAudioGuid();
  EXPECT_NE(b, c);
  // Longer than A's one-second fade-out, after which C may take its place; its clip is handed over
  // next.
  Run(1.2);
  Deliver();
  // Replacing the pending sound must leave A's fade alone. In the parallel node a second stop
  // releases a fading sound without an end event; here A still reports its end once.
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Ev("AudioPlayEnd", a)), 1);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Ev("AudioPlayStart", c)), 1);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), Ev("AudioPlayStart", b)), 0);
}

TEST_F(Audio, StoppingOneVoiceTypeLeavesTheOtherAndVolumesFollowTheSettings) {
  auto music = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1001})->front();
  auto sound = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {2003})->front();
  Deliver();
  auto* msrc = Source("loop_" + std::to_string(music));
  ASSERT_NE(msrc, nullptr);
  AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, 0.4f);
  // Row 1001 has a volume of 1, so the music setting shows unscaled, and it reaches a source that
  // is already playing.
  EXPECT_FLOAT_EQ(msrc->volume(), 0.4f);
  AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 0.2f);
  EXPECT_FLOAT_EQ(msrc->volume(), 0.4f);
  // The argument is a voice type: 2 is that of row 2003, while row 1001 has 1 and goes on.
  UIAudioManager::Instance().StopParallelNode(2);
  auto* parallel = dynamic_cast<AudioParallel*>(UIAudioManager::Instance().parallel());
  EXPECT_TRUE(parallel->Has(music));
  EXPECT_FALSE(parallel->Has(sound));
  // After StopAll the next play makes fresh nodes under "AudioRoot".
  const int oldNode = parallel->GetNodeId();
  UIAudioManager::Instance().StopAll();
  UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1101});
  ASSERT_NE(UIAudioManager::Instance().parallel(), nullptr);
  EXPECT_EQ(UIAudioManager::Instance().parallel()->root()->transform().parent()->gameObject().Name(), "AudioRoot");
  EXPECT_EQ(AudioManager::Instance().FindNode(oldNode), nullptr);
  // 4 is not a composite type, so no node is made.
  EXPECT_EQ(AudioManager::Instance().CreateNode(4, nullptr), nullptr);
}

TEST_F(Audio, AnIdWithoutARowGivesAGuidThatNeverPlaysAndHoldsNothing) {
  auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {9999});
  ASSERT_TRUE(guids);
  // The caller still gets a guid other than 0, so an unknown id cannot be told from the return
  // value; no load is asked for either.
  EXPECT_NE(guids->front(), 0);
  EXPECT_TRUE(waiting_.empty());
  Run(0.1);
  EXPECT_TRUE(events_.empty());
  // A sequence does not wait on it.
  UIAudioManager::Instance().Play(AudioCompositeType::Sequence, {9999, 1101});
  // The one waiting load is that of 1101: the sequence went past 9999 at once.
  EXPECT_EQ(waiting_.size(), 1u);
}

// Each play gives its clip back once, after it ends: however often one clip
// plays, overlapping or not; a play stopped before its clip came gives it
// back on arrival, and a clip that never came is not given back.
TEST_F(Audio, EveryPlayGivesBackItsClipOnceWhenItEnds) {
  const std::string path = "Audio/Test/s1101.wav";
  // The second play starts at 0.5 s, so the two overlap. At 1.2 s the first has ended and the
  // second is at 0.7 s; at 1.7 s both have ended, which makes two returns of the same path.
  lengths_[path] = 1.0f;
  auto& ctrl = AudioCtrl::Instance();
  ctrl.PlayAudio(1101);
  Deliver();
  Run(0.5);
  ctrl.PlayAudio(1101);
  Deliver();
  EXPECT_TRUE(released_.empty()) << "a clip was given back while it played";
  Run(0.7);
  EXPECT_EQ(released_, std::vector<std::string>{path});
  Run(0.5);
  EXPECT_EQ(released_.size(), 2u);

  const int stopped = ctrl.PlayAudio(1101);
  ctrl.StopAudio(stopped);
  EXPECT_EQ(released_.size(), 2u);
  Deliver();
  EXPECT_EQ(released_.size(), 3u);
  // Further frames must not give the stopped play's clip back a second time.
  Run(0.2);
  EXPECT_EQ(released_.size(), 3u);

  ctrl.PlayAudio(1101);
  // Takes the waiting loads as Deliver does but answers with null, as a failed load would.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& [p, cb] : waiting) cb(nullptr);
  Run(0.2);
  EXPECT_EQ(released_.size(), 3u);
}

// Both sounds are loop rows with 0.5 s clips, so neither ends by itself in 2.1 s and a vanished
// source is the sweep's work. The guid of the background music is in the loop list, that of row
// 2003 is not.
TEST_F(Audio, TheSweepRemovesLoopSoundsThatAreNotInTheLoopList) {
  engine::GameObject::Create("holder")->AddComponent<AudioSpecialDeal>();
  const int music = AudioCtrl::Instance().PlayAudio(AudioDefine::bgMusic);
  const int other = AudioCtrl::Instance().PlayAudio(2003);  // a loop row the game does not track
  Deliver();
  ASSERT_NE(Source("loop_" + std::to_string(other)), nullptr);
  Run(2.1);  // the first tick finds "AudioRoot", the second sweeps
  EXPECT_EQ(Source("loop_" + std::to_string(other)), nullptr);
  EXPECT_NE(Source("loop_" + std::to_string(music)), nullptr);
}

}  // namespace
