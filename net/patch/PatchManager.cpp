#include "net/patch/PatchManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/files/FileManager.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/TextHelpers.h"
#include "net/patch/PatchDefine.h"
#include "net/patch/PatchHelper.h"
#include "net/patch/PatchStates.h"

namespace CommonGameModule::Patch {

using namespace GameFramework;
using Tools::FileManager;

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::shared_ptr<PatchManifest> ReadPatchList(const std::string& text) {
  for (const auto& line : Text::Split(text, '\n')) {
    auto f = Text::Split(line, '|');
    if (f.size() <= 3) continue;
    std::string stored = f[1];
    if (!stored.empty() && stored.back() == '\r') stored.pop_back();
    if (!PatchDefine::IsPlainName(stored))
      throw std::runtime_error("list entry with a stored name that is not a plain name: [" + f[0] + "] [" + stored + "]");
  }
  return std::make_shared<PatchManifest>(text);
}

namespace {
const char* const kCoverFsmName = "PatchSystem：PatchManagerCoverPatch";
const char* const kDownFsmName = "PatchSystem：PatchManagerPatchFsm";

FsmManager* Machines() { return GameFrameEntry::HaveModule<FsmManager>(); }

// The fixed name, or, while another manager's machine holds it, the name with a number.
std::string FreeName(IFsmManager& machines, const char* name) {
  std::string free = name;
  for (int n = 2; machines.HasFsm<PatchManager>(free); ++n) free = std::string(name) + " " + std::to_string(n);
  if (free != name) CLog::Warning(std::string("PatchSystem:") + name + " 仍在运行，新的状态机命名为 " + free);
  return free;
}
}  // namespace

std::shared_ptr<PatchManager> PatchManager::Create(const std::string& cdnBase, const std::string& ossBase,
                                                   PatchProcess process) {
  std::shared_ptr<PatchManager> m(new PatchManager(process));
  m->InitPatchFsm();
  PatchHelper::InitPatchHelper(cdnBase, ossBase);
  return m;
}

std::shared_ptr<PatchManager> PatchManager::Create(ZanthSDK::TeamType team, PatchProcess process) {
  return Create(PatchHelper::TeamCdnBase(static_cast<int>(team)), process);
}

std::shared_ptr<PatchManager> PatchManager::Create(const std::string& cdnBase, PatchProcess process) {
  std::shared_ptr<PatchManager> m(new PatchManager(process));
  m->InitPatchFsm();
  PatchHelper::InitPatchHelper(cdnBase);
  return m;
}

PatchManager::PatchManager(PatchProcess process) : process_(process) {}

void PatchManager::InitPatchFsm() {
  IFsmManager* machines = GameFrameEntry::GetModule<FsmManager>();
  if (!machines) throw GameFrameworkException("FSM manager is invalid.");
  WatchProgramExit();
  Fsm<PatchManager>::StateList cover;
  if (process_ == PatchProcess::V1) cover.push_back(std::make_unique<F_ReadLocalPatchInfo>());
  cover.push_back(std::make_unique<F_CoverPatchInfo>());
  cover.push_back(std::make_unique<F_EnterGame>());
  coverPatchFsm = FreeName(*machines, kCoverFsmName);
  machines->CreateFsm<PatchManager>(coverPatchFsm, this, std::move(cover));
  Fsm<PatchManager>::StateList down;
  if (process_ == PatchProcess::V2) down.push_back(std::make_unique<F_ReadLocalPatchInfo>());
  down.push_back(std::make_unique<F_RemoteVersion>());
  down.push_back(std::make_unique<F_GetRemoteCorePatch>());
  down.push_back(std::make_unique<F_GetRemoteCommonPatch>());
  down.push_back(std::make_unique<F_DownPatchRes>());
  down.push_back(std::make_unique<F_DownPatchOver>());
  downPatchFsm = FreeName(*machines, kDownFsmName);
  machines->CreateFsm<PatchManager>(downPatchFsm, this, std::move(down));
}

IFsm<PatchManager>* PatchManager::Machine(const std::string& name) const {
  if (name.empty() || ProgramExiting()) return nullptr;
  auto* machines = Machines();
  auto* fsm = machines ? machines->GetFsm<PatchManager>(name) : nullptr;
  return fsm && fsm->Owner() == this ? fsm : nullptr;
}

void PatchManager::DestroyMachine(std::string& name) {
  const std::string key = name;
  name.clear();
  if (key.empty() || ProgramExiting()) return;
  auto* machines = Machines();
  auto* fsm = machines ? machines->GetFsm<PatchManager>(key) : nullptr;
  if (fsm && fsm->Owner() == this) machines->DestroyFsm<PatchManager>(key);
}

// The framework's shutdown ends the machines before the manager goes: the
// manager then no longer asks the framework (which may be gone) for them.
void PatchManager::ForgetMachine(const std::string& name) {
  if (coverPatchFsm == name) coverPatchFsm.clear();
  if (downPatchFsm == name) downPatchFsm.clear();
}

bool PatchManager::CoverRunning() const {
  auto* fsm = Machine(coverPatchFsm);
  return fsm && fsm->IsRunning();
}

bool PatchManager::DownRunning() const {
  auto* fsm = Machine(downPatchFsm);
  return fsm && fsm->IsRunning();
}

void PatchManager::ExecuteUpdateStartEvent() {
  if (!PatchUpdateStartEventHandler) return;
  auto args = PatchUpdateStartEventArgs::Create();
  PatchUpdateStartEventHandler(*this, *args);
  args->Clear();
}

// A destroyed machine is gone: its flow cannot be started again, and replies
// still on the way change nothing (its states were left).
void PatchManager::DestroyAllFsm() {
  DestroyMachine(coverPatchFsm);
  DestroyMachine(downPatchFsm);
}

PatchManager::~PatchManager() { DestroyAllFsm(); }

bool PatchManager::HasPatchFolder() {
  if (!PatchDefine::PrePatchMainfestPath().empty() && !PatchDefine::PrePatchAseetsPath().empty()) return true;
  // Never write patch files into whatever the working folder is.
  CLog::Error("PatchSystem:补丁目录未知，不进行补丁流程");
  return false;
}

void PatchManager::CoverPatch() {
  CLog::Log(LogTAG::Patch, "CoverPatch");
  if (!HasPatchFolder()) {
    if (PatchUpdateOverEventHandler) PatchUpdateOverEventHandler(0);
    return;
  }
  auto* fsm = Machine(coverPatchFsm);
  if (!fsm || fsm->IsRunning()) {
    CLog::Error("PatchSystem：已经开始同步资源");
    return;
  }
  auto self = shared_from_this();
  if (process_ == PatchProcess::V1)
    fsm->Start<F_ReadLocalPatchInfo>();
  else
    fsm->Start<F_CoverPatchInfo>();
}

void PatchManager::StartBackDownPatch() {
  CLog::Log(LogTAG::Patch, "PatchSystem：StartBackDownPatch");
  auto* fsm = Machine(downPatchFsm);
  if (!fsm || fsm->IsRunning()) {
    CLog::Error("PatchSystem：已经开始了静默下载");
    return;
  }
  if (!HasPatchFolder()) return;
  auto self = shared_from_this();
  if (process_ == PatchProcess::V2)
    fsm->Start<F_ReadLocalPatchInfo>();
  else
    fsm->Start<F_RemoteVersion>();
}

void PatchManager::ExecuteUpdateOver(int code) {
  if (!Machine(coverPatchFsm)) return;
  auto self = shared_from_this();
  if (PatchUpdateOverEventHandler) PatchUpdateOverEventHandler(code);
  DestroyMachine(coverPatchFsm);
  ClearTmpData();
}

void PatchManager::ClearTmpData() {
  if (TempPatchCache) TempPatchCache->ClearCashFile();
  TempPatchCache = nullptr;
  TempCorePatchManifest = nullptr;
  TempCommonMainfest = nullptr;
  TempCorePatchTxt.clear();
  TempCommonPatchTxt.clear();
}

void PatchManager::DownOver() {
  auto self = shared_from_this();
  DestroyMachine(downPatchFsm);
  if (process_ == PatchProcess::V1) {
    TempPatchCache = nullptr;
    TempCorePatchManifest = nullptr;
    TempCommonMainfest = nullptr;
    TempCorePatchTxt.clear();
    TempCommonPatchTxt.clear();
  }
  CLog::Log(LogTAG::Patch, "PatchSystem：静默下载完成");
  if (process_ != PatchProcess::V2) return;
  if (static_cast<int>(DownPatchResult) >= 2) {
    CLog::Warning(std::string("PatchSystem：资源下载发生错误,不进行V2后续流程：") + ErrorCodeName(DownPatchResult));
    if (PatchUpdateOverEventHandler) PatchUpdateOverEventHandler(0);
    return;
  }
  CLog::Log(LogTAG::Patch, "PatchSystem：资源流程采取V2，强制更新资源");
  CoverPatch();
}

// ---- bundle answers ---------------------------------------------------------

std::optional<std::string> PatchManager::AnswerSeed() const {
  if (CorePatchManifest) return CorePatchManifest->RandomSeed();
  // Only a common list in force: its own seed.
  if (CommonMainfest) return CommonMainfest->RandomSeed();
  return std::nullopt;
}

BundleAssetInfo PatchManager::AppCopy(const std::string& name, const PatchElement& a) const {
  return BundleAssetInfo(name, AppSetting::ABStreamingAssetsPath() + a.ObfuscatorName, "", a.Version,
                         AppPatchManifest->IsEncrypAB, a.ObfuscatorName, AppPatchManifest->RandomSeed(), true);
}

BundleAssetInfo PatchManager::GetAssetBundleInfo(const std::string& bundleName) {
  const std::string name = bundleName == AppSetting::MineGameName() ? bundleName : Lower(bundleName);
  CLog::Log(LogTAG::Patch, "GetAssetBundleInfo" + name);
  if (!CorePatchManifest) CLog::LogByColor(engine::Color::red(), "m_PersistentPatchManifest==null");
  if (!CommonMainfest) CLog::LogByColor(engine::Color::red(), "m_PicturePatchManifest==null");
  if (!AppPatchManifest) {
    CLog::Error("PatchSystem:APP本地资源清单为null");
    return BundleAssetInfo(name, "");
  }
  std::string warning = "PatchSystem：Not found element in patch manifest : ";
  if (const PatchElement* c = CorePatchManifest ? CorePatchManifest->Find(name) : nullptr) {
    if (const PatchElement* k = PatchCacheInForce ? PatchCacheInForce->Find(c->MD5) : nullptr) {
      const PatchElement* a = AppPatchManifest->Find(name);
      if (a && a->Version > k->Version) {
        CLog::Log(LogTAG::Patch, "PatchSystem:APP本地的资源比沙盒core缓存的大，优先用APP本地的");
        return AppCopy(name, *a);
      }
      return BundleAssetInfo(name, PatchDefine::PrePatchAseetsPath() + c->ObfuscatorName, "", k->Version,
                             k->IsEncrypAB, k->ObfuscatorName, AnswerSeed(), false);
    }
    warning = "PatchSystem：核心资源 Not found element in patch manifest : ";
  } else if (const PatchElement* m = CommonMainfest ? CommonMainfest->Find(name) : nullptr) {
    const PatchElement* a = AppPatchManifest->Find(name);
    if (a && a->MD5 == m->MD5) return AppCopy(name, *a);
    const std::string local = PatchDefine::PrePatchAseetsPath() + m->ObfuscatorName;
    if (const PatchElement* k = PatchCacheInForce ? PatchCacheInForce->Find(m->MD5) : nullptr) {
      CLog::Log(LogTAG::Patch, "PatchCacheBundleName:" + k->EName + "Path" + local + "IsEncrypAB:" +
                                   (k->IsEncrypAB ? "True" : "False"));
      return BundleAssetInfo(name, local, "", k->Version, k->IsEncrypAB, k->ObfuscatorName, AnswerSeed(), false);
    }
    CLog::Log(LogTAG::Patch, "remote" + local + "IsEncrypAB:False");
    // Before this run has read the version file the common folder is unknown: no address to fetch from yet.
    if (RemoteVersion.CommonResURL.empty()) {
      CLog::Warning("PatchSystem:公共补丁目录未知，暂不下载：" + name);
      return BundleAssetInfo(name, local, "", m->Version, false, m->ObfuscatorName, AnswerSeed(), false);
    }
    return BundleAssetInfo(name, local, PatchHelper::OssBaseUrl + RemoteVersion.CommonResURL + m->ObfuscatorName,
                           m->Version, false, m->ObfuscatorName, AnswerSeed(), false);
  }
  if (const PatchElement* a = AppPatchManifest->Find(name)) return AppCopy(name, *a);
  CLog::Warning(warning + name);
  return BundleAssetInfo(name, "");
}

RawAssetInfo PatchManager::GetRawAssetInfo(const std::string& assetName) {
  if (!CorePatchManifest) CLog::LogByColor(engine::Color::red(), "m_PersistentPatchManifest==null");
  if (!AppPatchManifest) {
    CLog::Error("PatchSystem:APP本地资源清单为null");
    return RawAssetInfo(assetName, "");
  }
  const PatchElement* a = AppPatchManifest->Find(assetName);
  if (const PatchElement* c = CorePatchManifest ? CorePatchManifest->Find(assetName) : nullptr) {
    if (const PatchElement* k = PatchCacheInForce ? PatchCacheInForce->Find(c->MD5) : nullptr) {
      if (a && a->Version > k->Version) {
        CLog::Log(LogTAG::Patch, "PatchSystem:APP本地的资源比沙盒core缓存的大，优先用APP本地的");
        return RawAssetInfo(assetName, AppSetting::ABStreamingAssetsPath() + a->ObfuscatorName, "", a->Version, true);
      }
      return RawAssetInfo(assetName, PatchDefine::PrePatchAseetsPath() + c->ObfuscatorName, "", k->Version, false);
    }
  }
  if (a) return RawAssetInfo(assetName, AppSetting::ABStreamingAssetsPath() + a->ObfuscatorName, "", a->Version, true);
  CLog::Warning("PatchSystem：Not found element in patch manifest : " + assetName);
  return RawAssetInfo(assetName, "");
}

bool PatchManager::CheckHaveLocalAsset(const std::string& bundleName) {
  const std::string name = Lower(bundleName);
  if (AppPatchManifest && AppPatchManifest->ContainsByBundleName(name)) return true;
  const PatchElement* e = CorePatchManifest ? CorePatchManifest->Find(name) : nullptr;
  if (!e && CommonMainfest) e = CommonMainfest->Find(name);
  return e && PatchCacheInForce && PatchCacheInForce->ContainsByMD5(*e);
}

bool PatchManager::CheckContentIntegrity(const std::string& bundleName) {
  const std::string name = Lower(bundleName);
  const PatchElement* e = CorePatchManifest ? CorePatchManifest->Find(name) : nullptr;
  if (!e && CommonMainfest) e = CommonMainfest->Find(name);
  if (!e) {
    CLog::Warning("PatchSystem：Not found check content file in local patch manifest : " + name);
    return false;
  }
  if (!CheckFileMD5(*e)) {
    CLog::Warning("PatchSystem：[" + name + "]文件校验失败");
    return false;
  }
  CacheDownloadPatchFile(name);
  return true;
}

void PatchManager::CacheDownloadPatchFile(const std::string& bundleName) {
  PatchElement e;
  auto flag = [](bool b) { return b ? "True" : "False"; };
  if (CorePatchManifest && CorePatchManifest->TryGetValue(bundleName, e)) {
    e.IsEncrypAB = CorePatchManifest->IsEncrypAB;
    CLog::Log("PatchSystem：CorePatch Cache download file : " + e.EName + " : " + std::to_string(e.Version) + " " +
              flag(e.IsEncrypAB));
  } else if (CommonMainfest && CommonMainfest->TryGetValue(bundleName, e)) {
    e.IsEncrypAB = CommonMainfest->IsEncrypAB;
    CLog::Log("PatchSystem：CommonPatch Cache download file : " + e.EName + " : " + std::to_string(e.Version) + " :" +
              flag(e.IsEncrypAB));
  } else {
    CLog::Warning("PatchSystem：Not found cache content file in local patch manifest : " + bundleName);
    return;
  }
  if (!PatchCacheInForce) PatchCacheInForce = std::make_shared<PatchCache>(PatchDefine::Path_PatchCashe());
  PatchCacheInForce->CacheDownloadPatchFile(e);
}

}  // namespace CommonGameModule::Patch
