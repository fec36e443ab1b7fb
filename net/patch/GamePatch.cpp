#include "net/patch/GamePatch.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "framework/settings/AppSetting.h"
#include "net/base/NetSettings.h"
#include "net/patch/BundleDownloads.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourcesModule.h"

namespace Tolvane {

using namespace CommonGameModule::Patch;
using GameFramework::NetSettings;

namespace {

// Waits for the manifest on a frame handle, not a routine: what `done` starts
// may stop routines, and a routine's frame must not be left mid-call.
void Reload(std::function<void(bool)> done) {
  auto op = GameFramework::AssetBundleManager::LoadManifest(GameFramework::AppSetting::MineGameName());
  if (!op) {
    done(false);
    return;
  }
  auto id = std::make_shared<int>(0);
  *id = GameFramework::UpdateManager::AddHandle(GameFramework::UpdateManager::UpdateHandle([op, id, done]() mutable {
    if (!done || !op->IsDone()) return;
    GameFramework::UpdateManager::RemoveHandleById(*id);  // applied at the next frame's start
    auto call = std::move(done);
    done = nullptr;
    call(true);
  }));
}

}  // namespace

bool GamePatch::RunsPatchFlow() { return !NetSettings::Instance().patchBaseUrl.empty(); }

void GamePatch::StartPatch(std::function<void(PatchEnd)> done) {
  const auto& s = NetSettings::Instance();
  const auto process = s.patchForced ? PatchProcess::V2 : PatchProcess::V1;
  manager_ = PatchManager::Create(s.patchBaseUrl, s.patchBaseUrl, process);
  // Bundles of the common patch come one by one, when first wanted.
  BundleDownloads::Install();
  manager_->InstallBundleServices = [this](std::shared_ptr<GameFramework::IBundleServices> services) {
    inForce_ = services;
    if (auto* rm = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
      rm->bundleServices = services;
  };
  manager_->ReloadGameManifest = [](std::function<void(bool)> reloaded) { Reload(std::move(reloaded)); };
  std::weak_ptr<PatchManager> weak = manager_;
  manager_->PatchUpdateOverEventHandler = [weak, process, done](int code) {
    if (done) done(code == 1 ? PatchEnd::PatchInForce : PatchEnd::NothingAdopted);
    // V1: the next patch downloads in the background for a later start.
    if (auto m = weak.lock(); m && process == PatchProcess::V1 && !m->DownRunning()) m->StartBackDownPatch();
  };
  if (process == PatchProcess::V1)
    manager_->CoverPatch();
  else
    manager_->StartBackDownPatch();
}

}  // namespace Tolvane
