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
#include "resources/AssetBundleManager.h"
#include "resources/AssetbundleModule.h"
#include "resources/package/YOResourcesModule.h"

namespace Tolvane {

namespace {

std::string Lower(std::string s) {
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

engine::Task<void> LoadFromPackage(GameFramework::YOResourcesModule* package, std::string resPath,
                                   std::function<void(engine::AudioClip*)> done) {
  auto handle = co_await package->LoadAssetAsync<engine::AudioClip>(Lower(resPath));
  auto* clip = handle ? dynamic_cast<engine::AudioClip*>(handle->mainObject()) : nullptr;
  Deliver(resPath, clip, done);
}

AudioHelper::ClipSource& Source() {
  static AudioHelper::ClipSource source;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AudioHelper", [] { source = nullptr; });
  return source;
}

}  // namespace

void AudioHelper::SetClipSource(ClipSource source) { Source() = std::move(source); }

std::string AudioHelper::AssetName(const std::string& resPath) {
  std::string file = resPath.substr(resPath.rfind('/') + 1);
  return file.substr(0, file.find('.'));
}

void AudioHelper::LoadAudioClip(const std::string& resPath, std::function<void(engine::AudioClip*)> done) {
  using GameFramework::GameFrameEntry;
  if (Source()) {
    Source()(resPath, [resPath, done](engine::AudioClip* clip) { Deliver(resPath, clip, done); });
    return;
  }
  if (GameFramework::AppSetting::UseNewRes()) {
    auto* package = GameFrameEntry::HaveModule<GameFramework::YOResourcesModule>();
    if (!package) return Deliver(resPath, nullptr, done);
    engine::RoutineScheduler::Start(LoadFromPackage(package, resPath, std::move(done)));
    return;
  }
  auto* bundles = GameFrameEntry::HaveModule<GameFramework::AssetbundleModule>();
  if (!bundles) return Deliver(resPath, nullptr, done);
  bundles->SynLoadAsset<engine::AudioClip>(Lower(resPath), AssetName(resPath),
                                           [resPath, done](engine::AudioClip* clip) { Deliver(resPath, clip, done); });
}

void AudioHelper::UnLoadAudioClip(const std::string& resPath) {
  using GameFramework::GameFrameEntry;
  if (GameFramework::AppSetting::UseNewRes()) {
    if (auto* package = GameFrameEntry::HaveModule<GameFramework::YOResourcesModule>()) package->UnloadUnusedAssets();
    return;
  }
  GameFramework::AssetBundleManager::UnloadAssetBundle(Lower(resPath) + GameFramework::AppSetting::ExtName);
}

}  // namespace Tolvane
