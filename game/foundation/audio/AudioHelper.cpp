/*
 * Routes each clip request to one of three sources: the test source if one is set, the package
 * when UseNewRes is on, otherwise the asset bundles. The roads end in Deliver, which logs the
 * outcome and passes the clip or null to the callback. UnLoadAudioClip picks its road by the same
 * checks, so the test source and the setting must stay the same between a held load and its
 * release.
 */
#include "game/foundation/audio/AudioHelper.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetbundleModule.h"
#include "resources/package/YOResourcesModule.h"

namespace Tolvane {

namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which path
  // bytes outside ASCII can have as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void Deliver(const std::string& resPath, engine::AudioClip* clip, const std::function<void(engine::AudioClip*)>& done) {
  if (clip)
    GameFramework::CLog::AudioLog("Audio:音频已加载 " + resPath);
  else
    GameFramework::CLog::Error("Audio:音频加载失败 " + resPath);
  if (done) done(clip);
}

// The path and callback are taken by value because the coroutine can outlive the call that started
// it, and references would dangle after the co_await.
engine::Task<void> LoadFromPackage(GameFramework::YOResourcesModule* package, std::string resPath,
                                   std::function<void(engine::AudioClip*)> done) {
  auto handle = co_await package->LoadAssetAsync<engine::AudioClip>(Lower(resPath));
  // A main object that is not an AudioClip also becomes null here and is reported as a failed
  // load.
  auto* clip = handle ? dynamic_cast<engine::AudioClip*>(handle->mainObject()) : nullptr;
  Deliver(resPath, clip, done);
}

struct TestClips {
  AudioHelper::ClipSource source;
  AudioHelper::ClipRelease release;
};

TestClips& Tests() {
  static TestClips clips;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AudioHelper", [] { clips = {}; });
  return clips;
}

AudioHelper::ClipSource& Source() { return Tests().source; }

void Load(const std::string& resPath, std::function<void(engine::AudioClip*)> done, bool held) {
  using GameFramework::GameFrameEntry;
  if (Source()) {
    Source()(resPath, [resPath, done](engine::AudioClip* clip) { Deliver(resPath, clip, done); });
    return;
  }
  if (GameFramework::AppSetting::UseNewRes()) {
    auto* package = GameFrameEntry::HaveModule<GameFramework::YOResourcesModule>();
    // A missing module still calls back, with null, so whoever waits for done is not left hanging.
    if (!package) return Deliver(resPath, nullptr, done);
    engine::RoutineScheduler::Start(LoadFromPackage(package, resPath, std::move(done)));
    return;
  }
  auto* bundles = GameFrameEntry::HaveModule<GameFramework::AssetbundleModule>();
  if (!bundles) return Deliver(resPath, nullptr, done);
  auto deliver = [resPath, done](engine::AudioClip* clip) { Deliver(resPath, clip, done); };
  // The bundle name is lower-cased but the asset name keeps its case: "Audio/Once/Btn.wav" asks
  // for asset "Btn" in bundle "audio/once/btn.wav".
  if (held)
    bundles->SynLoadHeldAsset<engine::AudioClip>(Lower(resPath), AudioHelper::AssetName(resPath), deliver);
  else
    bundles->SynLoadAsset<engine::AudioClip>(Lower(resPath), AudioHelper::AssetName(resPath), deliver);
}

}  // namespace

void AudioHelper::SetClipSource(ClipSource source, ClipRelease release) {
  Tests() = {std::move(source), std::move(release)};
}

std::string AudioHelper::AssetName(const std::string& resPath) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
  std::string file = resPath.substr(resPath.rfind('/') + 1);
  return file.substr(0, file.find('.'));
}

void AudioHelper::LoadAudioClip(const std::string& resPath, std::function<void(engine::AudioClip*)> done) {
  Load(resPath, std::move(done), false);
}

void AudioHelper::LoadHeldAudioClip(const std::string& resPath, std::function<void(engine::AudioClip*)> done) {
  Load(resPath, std::move(done), true);
}

void AudioHelper::UnLoadAudioClip(const std::string& resPath) {
  using GameFramework::GameFrameEntry;
  if (Source()) {
    if (Tests().release) Tests().release(resPath);
    return;
  }
  if (GameFramework::AppSetting::UseNewRes()) {
    // No single path is released on this road; the package is asked to drop whatever is unused.
    if (auto* package = GameFrameEntry::HaveModule<GameFramework::YOResourcesModule>()) package->UnloadUnusedAssets();
    return;
  }
  if (auto* bundles = GameFrameEntry::HaveModule<GameFramework::AssetbundleModule>()) bundles->ReleaseHeldAsset(Lower(resPath));
}

}  // namespace Tolvane
