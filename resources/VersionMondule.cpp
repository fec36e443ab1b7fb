/*
 * Takes start-up from loading the settings to a usable bundle list, in routines that run over
 * several frames. Init picks the route: with UseNewRes the settings are enough, otherwise
 * LoadABFiles goes on to a list from an asset pack, from the cache, or through
 * LoadStreamingABFiles. The cached and streaming routes end in InitComplete, which gives the list
 * to ResourcesModule; the asset pack route hands it over itself. The routines take a weak handle
 * to the module and must lock it after waiting, before they touch the module. A routine that gets
 * no usable list returns without completing.
 */
#include "resources/VersionMondule.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/services/StartFailure.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/FileManager.h"
#include "framework/ciphers/KeywordEncryption.h"
#include "resources/AssetPackBundleServices.h"
#include "resources/ResourceSdkServices.h"
#include "resources/ResourcesModule.h"
#include "resources/ShippedBundleCheck.h"
#include "resources/StreamingBundleServices.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {

// The list missing or unreadable: when the keyword file did not load, the
// list was looked for in the wrong folder, and that file is the one to name.
void ReportListFailure(const std::string& url, const std::string& cause) {
  const std::string& keywords = KeywordEncryption::LoadProblem();
  if (keywords.empty()) {
    StartFailure::Report(url, cause);
    return;
  }
  const std::string file = KeywordEncryption::FileLocation();
  StartFailure::Report(file, StartFailure::FileCause(file, "the keyword file", keywords));
}

// Local content only: a list served from a web address is not checked here.
std::optional<ShippedBundleCheck::Problem> CheckShippedBundles(const StreamingBundleServices& service) {
  std::string folder = AppSetting::ABStreamingAssetsPath();
  if (folder.rfind("file://", 0) == 0) folder = folder.substr(7);
  if (folder.find("://") != std::string::npos || !service.Manifest()) return std::nullopt;
  // Bundles unchanged since their digest last matched are not read again.
  const std::string& data = engine::Application::persistentDataPath();
  // With no data folder the record name is empty, so no stamps are read or kept for the next
  // start.
  return ShippedBundleCheck::CheckFiles(*service.Manifest(), folder, data.empty() ? "" : data + "/" + ShippedBundleCheck::kRecordName);
}

std::string AsUrl(const std::string& pathOrUrl) {
  if (pathOrUrl.find("://") != std::string::npos) return pathOrUrl;
  return "file://" + pathOrUrl;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // An empty search text is found at every position, so the loop below would never end.
  if (what.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    // Stepping past the inserted text keeps a replacement that contains the searched text from
    // being replaced again: a to aa turns aba into aabaa.
    at += with.size();
  }
  return text;
}

std::vector<std::uint8_t> Bytes(const std::vector<std::uint8_t>& data) { return data; }

}  // namespace

// The handle holds the module's address. Its weak copies expire once the module drops alive_,
// which tells a routine still waiting that the module is gone.
VersionMondule::VersionMondule() : alive_(std::make_shared<VersionMondule*>(this)) {}
VersionMondule::~VersionMondule() = default;

std::map<std::string, std::shared_ptr<IBundleServices>>& VersionMondule::cachedServices() {
  // One cache for the whole process, keyed by game name. It outlives a module, hence the reset
  // hook that empties it between tests.
  static std::map<std::string, std::shared_ptr<IBundleServices>> cache;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("VersionMondule", [] { cache.clear(); });
  return cache;
}

void VersionMondule::Init(const ArgList&) {
  if (IsInitialized()) {
    Complete();
    return;
  }
  // The package pipeline has no bundle list to read, but the keyword map, the
  // project's language settings and the game-info table are wanted all the same.
  UpdateManager::StartRoutine(AppSetting::UseNewRes() ? LoadSettings(alive_) : LoadABFiles(alive_));
}

// Only the flag is cleared. The cache stays, so without an asset pack the next Init finds the list
// there and neither reads it nor checks its bundles again.
void VersionMondule::Shutdown() { SetInitialized(false); }

void VersionMondule::InitComplete() {
  // The list is handed over before the module is marked initialized and Complete() is called, so
  // whatever runs from there on finds it in place.
  if (!AppSetting::UseNewRes()) GameFrameEntry::GetModule<ResourcesModule>()->bundleServices = bundleServices_;
  SetInitialized(true);
  CLog::FrameworkLog("初始化VersionMondule完成");
  Complete();
}

engine::Routine VersionMondule::LoadSettings(std::weak_ptr<VersionMondule*> self) {
  co_await KeywordEncryption::LoadKeywords();
  co_await AppSetting::LoadProjectSetting();
  co_await ResourceSdkServices::Get().AwaitLoadGameInfo();
  if (auto lock = self.lock()) (*lock)->InitComplete();
}

engine::Routine VersionMondule::LoadABFiles(std::weak_ptr<VersionMondule*> self) {
  co_await KeywordEncryption::LoadKeywords();
  co_await AppSetting::LoadProjectSetting();
  co_await ResourceSdkServices::Get().AwaitLoadGameInfo();
  // The module may have been destroyed during the waits above.
  if (self.expired()) co_return;

  auto& sdk = ResourceSdkServices::Get();
  GPAssetPackType type = sdk.GetGameAssetType(AppSetting::MineGameName());
  if (type == GPAssetPackType::Disable) {
    co_await engine::NextFrame();
    auto lock = self.lock();
    if (!lock) co_return;
    VersionMondule* me = *lock;
    auto it = cachedServices().find(AppSetting::MineGameName());
    if (it != cachedServices().end()) {
      // A list gets into the cache only at the end of LoadStreamingABFiles, so a hit can go
      // straight to InitComplete.
      me->bundleServices_ = it->second;
      me->InitComplete();
    } else {
      UpdateManager::StartRoutine(LoadStreamingABFiles(self));
    }
    co_return;
  }

  CLog::FrameworkLog("资源进行了谷歌资源分包");
  std::string gameName = AppSetting::MineGameName();
  co_await engine::WaitForSeconds(0.5f);
  std::string packPath = sdk.GetGoogleAssetPath(gameName);
  if (packPath.empty()) {
    CLog::Error("谷歌资源未下载完成");
    sdk.ShowToast("警告：谷歌资源未下载完成");
    co_return;
  }
  std::string text;
  if (type == GPAssetPackType::InstallTime) {
    // The changed path stays in packPath, so AssetPackBundleServices below receives it too. With a
    // streaming path of /data/sa, assets/pack becomes /data/sa/pack.
    packPath = ReplaceAll(packPath, "assets", engine::Application::streamingAssetsPath());
    std::string url = packPath + "/ABFiles.txt";
    CLog::FrameworkLog("开始加载谷歌分包资源abfile文件:" + url);
    auto req = engine::WebRequest::Get(AsUrl(url));
    co_await engine::Await(req->SendWebRequest());
    if (req->Result() != engine::WebRequestResult::Success) {
      CLog::Error("加载谷歌资源abfile错误：" + req->Error());
    } else {
      try {
        text = Tools::FileManager::Instance().DecryptString(Bytes(req->DownloadData()));
      } catch (const std::exception& e) {
        CLog::Error(std::string("加载谷歌资源abfile错误：") + e.what());
      }
    }
  } else {
    std::string file = packPath + "/ABFiles.txt";
    CLog::FrameworkLog("开始读取abfile文件Ondemand:" + file);
    try {
      text = Tools::FileManager::Instance().ReadFilByEncrypt(file);
    } catch (const std::exception& e) {
      CLog::Error(std::string("加载谷歌资源abfile错误：") + e.what());
    }
  }
  // A failed request, read or decryption above is only logged and leaves text empty, so this one
  // test ends the routine for both pack types.
  if (text.empty()) {
    CLog::Error("谷歌资源abfile文件为空");
    co_return;
  }
  auto lock = self.lock();
  if (!lock) co_return;
  VersionMondule* me = *lock;
  if (!AppSetting::UseNewRes()) {
    std::shared_ptr<IBundleServices> service;
    try {
      service = std::make_shared<AssetPackBundleServices>(text, packPath, type);
    } catch (const std::exception& e) {
      // A damaged list stops start-up here, as a failed read does.
      CLog::Error(std::string("清单文件解析失败：") + e.what());
      co_return;
    }
    // This list goes straight to ResourcesModule and not into the cache, so a later Init reads it
    // again.
    GameFrameEntry::GetModule<ResourcesModule>()->bundleServices = service;
  }
  me->SetInitialized(true);
  CLog::FrameworkLog("初始化VersionMondule完成");
  me->Complete();
}

engine::Routine VersionMondule::LoadStreamingABFiles(std::weak_ptr<VersionMondule*> self) {
  for (const auto& [game, file] : AppSetting::DynamicABFileList)
    CLog::Log("gameName[" + game + "] abfile[" + file + "]");
  std::string url = AppSetting::StreamingAssetsURL() + "ABFiles.txt";
  // In web mode the game's own entry in DynamicABFileList wins, then a non-empty DynamicABFile;
  // with neither, the url stays at ABFiles.txt.
  if (AppSetting::IsDYResMode_Web()) {
    auto it = AppSetting::DynamicABFileList.find(AppSetting::MineGameName());
    if (it != AppSetting::DynamicABFileList.end()) {
      CLog::Log("DynamicABFileList=" + it->second);
      url = AppSetting::StreamingAssetsURL() + it->second;
    } else if (!AppSetting::DynamicABFile.empty()) {
      CLog::Log("DynamicABFile=" + AppSetting::DynamicABFile);
      url = AppSetting::StreamingAssetsURL() + AppSetting::DynamicABFile;
    }
  }
  engine::Debug::Log("StreamingABFiles" + url);
  auto req = engine::WebRequest::Get(AsUrl(url));
  co_await engine::Await(req->SendWebRequest());
  if (req->Result() != engine::WebRequestResult::Success) {
    // The request's own text ("Cannot connect ...") does not say the file is missing.
    const std::string cause = StartFailure::FileCause(url, "the bundle list", req->Error());
    CLog::Error("加载ABFileStreaming错误：" + cause);
    ReportListFailure(url, cause);
    co_return;
  }
  auto lock = self.lock();
  if (!lock) co_return;
  VersionMondule* me = *lock;
  std::string text;
  try {
    // A release list is encrypted and a test list is plain text, so this setting must match the
    // way the list was written.
    if (AppSetting::IsReleaseAB()) {
      text = Tools::FileManager::Instance().DecryptString(Bytes(req->DownloadData()));
      engine::Debug::Log("ABFileStreaming正式：");
    } else {
      text = req->DownloadText();
      engine::Debug::Log("ABFileStreaming测试：");
    }
    auto service = std::make_shared<StreamingBundleServices>();
    service->ReadStreamingPatchManifest(text);
    // The bundle check below casts bundleServices_ back to StreamingBundleServices, which holds
    // because that type has just been stored here.
    me->bundleServices_ = service;
  } catch (const std::exception& e) {
    // A list that cannot be read stops start-up, with the reason in the log.
    CLog::Error(std::string("清单文件解析失败：") + e.what());
    ReportListFailure(url, StartFailure::FileCause(url, "the bundle list", e.what()));
    co_return;
  }
  // Every shipped bundle as the list records it, before anything loads one.
  if (auto problem = CheckShippedBundles(*std::static_pointer_cast<StreamingBundleServices>(me->bundleServices_))) {
    // Returning before the cache step keeps a list with a failing bundle from being reused by a
    // later Init.
    StartFailure::Report(problem->file, problem->cause);
    co_return;
  }
  auto& cache = cachedServices();
  // An entry already cached is kept, while this module goes on with the list it has just read.
  if (cache.count(AppSetting::MineGameName()))
    CLog::Warning("已经缓存了ABFile文件，又重新加载了一遍");
  else
    cache.emplace(AppSetting::MineGameName(), me->bundleServices_);
  me->InitComplete();
}

}  // namespace GameFramework
