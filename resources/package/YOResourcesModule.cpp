/*
 * Starts the default package and loads from it. Init picks the services and folders for the play
 * mode; the load methods build a location, ask the package for a handle and attach the caller's
 * callback to it. Asynchronous loads create the package if none is set, while LoadAssetSync
 * insists on a successful Init. Single-asset loads with a callback meet in CommonLoad and those
 * with a task in LoadAssetAsync, so a change there reaches the prefab and atlas variants too.
 */
#include "resources/package/YOResourcesModule.h"

#include <cctype>

#include "engine/core/Application.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "resources/ResourceSdkServices.h"
#include "resources/package/EncryptionServices.h"
#include "resources/package/LocalFolderPackage.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

namespace {

using GameFramework::Text::Lower;

// Lets an argument come as the enum or as a plain int: an int 3 gives EPlayMode::HostPlayMode.
template <class E>
E ArgAs(const std::any& a) {
  if (a.type() == typeid(E)) return std::any_cast<E>(a);
  return static_cast<E>(std::any_cast<int>(a));  // another type throws std::bad_any_cast
}

}  // namespace

YOResourcesModule::YOResourcesModule() = default;

void YOResourcesModule::Init(const ArgList& args) {
  // After a successful start, another Init only reports completion; its arguments are not read and
  // the package is not started again.
  if (IsInitialized()) {
    Complete();
    return;
  }
  if (args.size() < 2) throw std::out_of_range("Index was outside the bounds of the array.");
  playMode = ArgAs<EPlayMode>(args[0]);
  TeamType team = ArgAs<TeamType>(args[1]);
  auto op = InitPackage(team);
  if (!op) return;  // no play mode to start: stays uninitialised, never calls back
  // The operation may end after the module is gone, so the callback tests this flag before it
  // touches any member.
  std::weak_ptr<bool> alive = alive_;
  op->AddCompleted([this, alive, op] {
    if (alive.expired()) return;
    if (op->Succeeded()) {
      CLog::Log("资源包初始化成功：DefaultPackage");
      // Set before Complete, so that code run by it can already use LoadAssetSync.
      SetInitialized(true);
    } else {
      CLog::Log("资源包初始化失败：DefaultPackage " + op->Error());
    }
    // Start-up goes on either way.
    bool ok = op->Succeeded();
    Complete();
    // Written again after Complete so that the flag ends as the package's own result. After a
    // failure it is false, and a later Init tries again.
    SetInitialized(ok);
  });
}

std::shared_ptr<PackageOperation> YOResourcesModule::InitPackage(TeamType team) {
  package = PackageRegistry::TryGetPackage("DefaultPackage");
  // A package already registered under this name is used again, for instance when Init is repeated
  // after a failure.
  if (!package) {
    package = PackageRegistry::CreatePackage("DefaultPackage");
    PackageRegistry::SetDefaultPackage(package);
  }
  InitializeParameters p;
  p.mode = playMode;
  // With streaming assets in "/data" and a platform name "P" this is "/data/P/ResPackage".
  const std::string root = engine::Application::streamingAssetsPath() + "/" + AppSetting::PlatformName() + "/ResPackage";
  switch (playMode) {
    case EPlayMode::HostPlayMode: {
      p.DecryptionServices = std::make_shared<PackageDecryptionServices>();
      p.BuildinQueryServices = std::make_shared<GameQueryServices>(package);
      p.DeliveryQueryServices = std::make_shared<DefaultDeliveryQueryServices>();
      std::string main = GetHostServerURL(team), fallback = GetHostServerURL(team);
      p.RemoteServices = std::make_shared<HostRemoteServices>(main, fallback);
      p.BuildinRootDirectory = root;
      break;
    }
    case EPlayMode::OfflinePlayMode:
      p.DecryptionServices = std::make_shared<PackageDecryptionServices>();
      p.BuildinRootDirectory = root;
      break;
    // Simulation is given the path of its manifest and, unlike the other two modes, no decryption
    // services.
    case EPlayMode::EditorSimulateMode:
      p.SimulateManifestFilePath = root + "/PackageManifest.json";
      p.BuildinRootDirectory = root;
      break;
    // None and WebPlayMode end here, after the package has been set but before it is initialised.
    default: return nullptr;
  }
  return package->InitializeAsync(p);
}

// Builds "<domain>/<package name>/<install version>" without a closing slash; the team's number
// selects the domain.
std::string YOResourcesModule::GetHostServerURL(TeamType team) {
  auto& sdk = ResourceSdkServices::Get();
  std::string url = sdk.GetGameNewCDNDomainByTeam(static_cast<int>(team)) + "/" + sdk.GetPackageName() + "/" +
                    sdk.GetInstallVersion();
  CLog::Log("GetHostServerURL==" + url);
  return url;
}

std::shared_ptr<YOAssetHandle> YOResourcesModule::CommonLoad(const std::string& location, AssetCallback callback,
                                                             ArgList args) {
  if (!package) package = PackageRegistry::CreatePackage("DefaultPackage");
  auto handle = package->LoadAssetAsync(location, "");
  // Stored before the callback is attached, so that the callback can read them from the handle.
  handle->args = std::move(args);
  // The handle stores this callback, so a shared pointer in it would make the handle own itself
  // and keep its bundle held. If no owner is left at completion, the callback is skipped.
  std::weak_ptr<YOAssetHandle> weak = handle;
  handle->AddCompleted([callback, weak] {
    if (auto h = weak.lock(); h && callback) callback(h);
  });
  return handle;
}

std::shared_ptr<YOAssetHandle> YOResourcesModule::LoadAsset(const std::string& path, AssetCallback cb, ArgList args) {
  return CommonLoad(Lower(path), std::move(cb), std::move(args));
}
std::shared_ptr<YOAssetHandle> YOResourcesModule::LoadPrefab(const std::string& path, AssetCallback cb, ArgList args) {
  return CommonLoad(Lower(path + ".prefab"), std::move(cb), std::move(args));
}
void YOResourcesModule::LoadAssetNoExtName(const std::string& path, AssetCallback cb, ArgList args) {
  CommonLoad(Lower(path), std::move(cb), std::move(args));
}
// The location keeps its case here, while LoadSpriteAtlasAsync lowers it; the folder package
// matches addresses without regard to case.
std::shared_ptr<YOAssetHandle> YOResourcesModule::LoadSpriteAtlas(const std::string& path, AssetCallback cb,
                                                                  ArgList args) {
  return CommonLoad(std::string(AppSetting::UIAtlasDir) + path + ".spriteatlas", std::move(cb), std::move(args));
}

std::shared_ptr<YOAllAssetsHandle> YOResourcesModule::LoadAllAssets(const std::string& location, AllCallback cb) {
  if (!package) package = PackageRegistry::CreatePackage("DefaultPackage");
  auto handle = package->LoadAllAssetsAsync(location);
  std::weak_ptr<YOAllAssetsHandle> weak = handle;
  handle->AddCompleted([cb, weak] {
    if (auto h = weak.lock(); h && cb) cb(h);
  });
  return handle;
}

// The path is a bare scene name: "Lobby" becomes "scene/lobby.scene".
std::shared_ptr<YOSceneHandle> YOResourcesModule::LoadScene(const std::string& path, SceneCallback cb, bool,
                                                            LoadProgressHandler, ArgList args) {
  if (!package) package = PackageRegistry::CreatePackage("DefaultPackage");
  // Package scene loads always replace the open scenes and report no progress.
  auto handle = package->LoadSceneAsync("scene/" + Lower(path) + ".scene", false, false, 100);
  handle->args = std::move(args);
  std::weak_ptr<YOSceneHandle> weak = handle;
  handle->AddCompleted([cb, weak] {
    if (auto h = weak.lock(); h && cb) cb(h);
  });
  return handle;
}

// The strings are taken by value because the coroutine can outlive the caller's own. The result is
// not tested here, so callers must check the handle before using its asset.
engine::Task<std::shared_ptr<YOAssetHandle>> YOResourcesModule::LoadAssetAsync(std::string path, std::string type) {
  if (!package) package = PackageRegistry::CreatePackage("DefaultPackage");
  auto handle = package->LoadAssetAsync(path, type);
  co_await handle->Wait();
  co_return handle;
}

engine::Task<std::shared_ptr<YOAssetHandle>> YOResourcesModule::LoadPrefabAsync(std::string bundleName,
                                                                               std::string assetName) {
  return LoadAssetAsync(Lower(bundleName + ".prefab"), "GameObject");
}

engine::Task<std::shared_ptr<YOAssetHandle>> YOResourcesModule::GetSpriteByTexture(std::string path) {
  // A path that contains "Textures/" counts as complete, extension included; "Icons/a" becomes
  // "textures/icons/a.png". The test minds case, so it has to come before the lowering.
  if (path.find("Textures/") == std::string::npos) path = "Textures/" + path + ".png";
  return LoadAssetAsync(Lower(path), engine::Texture2D::kAssetType);
}

engine::Task<std::shared_ptr<YOAssetHandle>> YOResourcesModule::LoadSpriteAtlasAsync(std::string atlasName) {
  return LoadAssetAsync(Lower(std::string(AppSetting::UIAtlasDir) + atlasName + ".spriteatlas"),
                        engine::SpriteAtlas::kAssetType);
}

// Cannot wait for the package to start, so a call before a successful Init gives null and not a
// pending handle.
std::shared_ptr<YOAssetHandle> YOResourcesModule::LoadAssetSync(const std::string& path, const std::string& type) {
  if (!IsInitialized() || !package) {
    CLog::Error("not Initialize");
    return nullptr;
  }
  return package->LoadAssetSync(Lower(path), type);
}

// An empty name is the answer while no package is set.
std::string YOResourcesModule::GetBundleName(const std::string& location) {
  return package ? package->GetBundleName(location) : std::string();
}

void YOResourcesModule::UnloadUnusedAssets() {
  if (package) package->UnloadUnusedAssets();
}

}  // namespace GameFramework
