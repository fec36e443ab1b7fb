// The states that read the local patch state, adopt what was downloaded and
// hand the game over.

#include <map>

#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/files/FileManager.h"
#include "framework/settings/AppSetting.h"
#include "net/patch/PatchDefine.h"
#include "net/patch/PatchHelper.h"
#include "net/patch/PatchManager.h"
#include "net/patch/PatchStates.h"
#include "resources/ShippedBundleCheck.h"

namespace CommonGameModule::Patch {

using namespace GameFramework;
using Tools::FileManager;

namespace {
// A missing list counts as version -1, so a downloaded list of version 0 or more is newer than no
// list, and two missing lists compare as equal, which leaves nothing to cover.
int VersionOf(const std::shared_ptr<PatchManifest>& m) { return m ? m->ResourceVersion : -1; }
}  // namespace

// ---- F_ReadLocalPatchInfo ---------------------------------------------------

void F_ReadLocalPatchInfo::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  RequestAppPatchManifest();
}

// The reads of the sandbox and Temp files wait for this reply: OnAppPatchManifest does them all,
// then picks the next state.
void F_ReadLocalPatchInfo::RequestAppPatchManifest() {
  Fetch(AppSetting::StreamingAssetsURL() + PatchDefine::ListFile,
        [this](bool ok, const std::string& body, const std::string&) { OnAppPatchManifest(ok, body); });
}

void F_ReadLocalPatchInfo::OnAppPatchManifest(bool ok, const std::string& body) {
  if (!ok) {
    CLog::Warning("PatchSystem:APP本地ABFile文件未找到");
    return Failed(ErrorCode::HttpError);
  }
  PatchManager& m = Owner();
  try {
    // A release build gets the list enciphered and has to turn it into text before it can be
    // parsed; other builds parse the body as it came.
    const std::string text =
        AppSetting::IsReleaseAB() ? FileManager::Instance().DecryptString(std::vector<std::uint8_t>(body.begin(), body.end())) : body;
    m.AppPatchManifest = std::make_shared<PatchManifest>(text);
    CLog::Log(LogTAG::Patch, "PatchSystem:读取StreamingPatchManifest完成");
    ReadSandboxCoreManifest();
    m.PatchCacheInForce = PatchCache::LoadCache(PatchDefine::Path_PatchCashe());
    ReadSandboxCommonManifest();
    ReadTempCoreManifest();
    m.TempPatchCache = PatchCache::LoadCache(PatchDefine::Path_TempPatchCashe());
    ReadTempCommonManifest();
  } catch (const std::exception& e) {
    CLog::Warning(std::string("PatchSystem:解析StreamingPatchManifest文件发送错误") + e.what());
    return Failed(ErrorCode::AppPatchManifestReadError);
  }
  // Both ways start from the lists and caches just loaded. V2 asks the server for newer ones;
  // other processes adopt what an earlier run left in Temp.
  if (m.Process() == PatchProcess::V2)
    ChangeState<F_RemoteVersion>(m_ProcedureOwner);
  else
    ChangeState<F_CoverPatchInfo>(m_ProcedureOwner);
}

void F_ReadLocalPatchInfo::ReadSandboxCommonManifest() {
  // Assigned only when a list was read, so a list already held stays. The two Temp readers below
  // assign the result whatever it is.
  if (auto common = ReadListFile(PatchDefine::Path_CommonMainfestFile(), "PatchSystem:沙盒Common资源补丁清单读取完成", nullptr))
    Owner().CommonMainfest = common;
}

void F_ReadLocalPatchInfo::ReadTempCoreManifest() {
  PatchManager& m = Owner();
  // The raw text is kept beside the parsed list because CoverCorePatch writes that same text to
  // the path in force.
  m.TempCorePatchManifest =
      ReadListFile(PatchDefine::Path_TempCoreMainfestFile(), "PatchSystem:Temp核心资源补丁清单读取完成", &m.TempCorePatchTxt);
}

void F_ReadLocalPatchInfo::ReadTempCommonManifest() {
  PatchManager& m = Owner();
  engine::Debug::Log(PatchDefine::Path_TempCommonMainfestFile());
  m.TempCommonMainfest = ReadListFile(PatchDefine::Path_TempCommonMainfestFile(),
                                      "PatchSystem:Temp Common资源补丁清单读取完成", &m.TempCommonPatchTxt);
}

void F_ReadLocalPatchInfo::Failed(ErrorCode code) {
  // Set before the state changes: F_EnterGame reads it on entry, and a value other than None makes
  // it skip the bundle services and end with 0. A machine without that state ends the patch here
  // with the code.
  Owner().CoverPatchResult = code;
  if (m_ProcedureOwner->HasState<F_EnterGame>())
    ChangeState<F_EnterGame>(m_ProcedureOwner);
  else
    FinishPatch(code);
}

// ---- F_CoverPatchInfo -------------------------------------------------------

void F_CoverPatchInfo::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  const bool core = CoverCorePatch();
  const bool common = CoverCommonPatch();
  // Both results are taken first, so an adopted core list does not keep the common one from being
  // tried. The clean-up compares the cache with the lists in force and therefore has to follow
  // both covers.
  if (core || common) RemoveUnusedCacheFiles();
  CheckPatchedCopies();
  ChangeState<F_EnterGame>(m_ProcedureOwner);
}

// Wraps the cache in a throwaway manifest, since CheckFiles works on manifests. One pass finds one
// bad copy and drops it from the cache, then the rest are checked again until no problem is left.
void F_CoverPatchInfo::CheckPatchedCopies() {
  PatchManager& m = Owner();
  if (!m.PatchCacheInForce || m.PatchCacheInForce->DicPatchInfo().empty()) return;
  const std::string folder = PatchDefine::PrePatchAseetsPath();
  bool coreDropped = false;
  for (;;) {
    std::map<std::string, PatchElement> copies;
    // The cache is keyed by MD5 but the manifest by name, and two versions of one file must both
    // be checked. With "ui" held under digests a1 and b2, the keys become "ui" and "ui b2".
    for (const auto& [md5, e] : m.PatchCacheInForce->DicPatchInfo())
      copies.emplace(copies.count(e.EName) ? e.EName + " " + md5 : e.EName, e);
    PatchManifest list;
    list.SetDicPatchInfo(std::move(copies));
    const auto problem = ShippedBundleCheck::CheckFiles(list, folder);
    if (!problem) break;
    const PatchElement* bad = nullptr;
    for (const auto& [name, e] : list.DicPatchInfo())
      if (folder + e.ObfuscatorName == problem->file) bad = &e;
    // A problem that fits no cached element cannot be dropped, and going round again would report
    // it for ever.
    if (!bad) break;
    // Named and dropped; the shipped bundle serves meanwhile, and the next
    // download fetches the copy again.
    CLog::Warning("PatchSystem: the patched copy " + problem->file + " is dropped (" + problem->cause +
                  "); the shipped bundle is used until it is fetched again");
    if (m.CorePatchManifest && m.CorePatchManifest->ContainsByMD5(*bad)) coreDropped = true;
    m.PatchCacheInForce->RemoveCashPatchFiles({*bad});
  }
  if (!coreDropped) return;
  // A core list with a copy missing is no list: every bundle is the shipped one
  // until the next download brings the list and its missing copies back.
  FileManager::Instance().DelFile(PatchDefine::Path_CoreMainfestFile());
  // The file is deleted for the next start and the pointer cleared for this one. With no core list
  // in force, ChooseNextAfterVersion asks for the core list again even if the server's version has
  // not changed.
  m.CorePatchManifest = nullptr;
}

bool F_CoverPatchInfo::CoverCorePatch() {
  PatchManager& m = Owner();
  const int inForce = VersionOf(m.CorePatchManifest), temp = VersionOf(m.TempCorePatchManifest);
  // Equal versions are left alone: 9 in force against 9 in Temp does nothing, 7 against 9 goes on
  // to the file check.
  if (inForce >= temp) return false;
  // Adopt only a list whose every file is already here and verified, or is the app's own.
  for (const auto& [name, e] : m.TempCorePatchManifest->DicPatchInfo()) {
    const bool cached = (m.PatchCacheInForce && m.PatchCacheInForce->ContainsByMD5(e)) ||
                        (m.TempPatchCache && m.TempPatchCache->ContainsByMD5(e));
    bool fromApp = false;
    if (m.AppPatchManifest) {
      const int v = m.AppPatchManifest->CheckVer(e);
      // The same test by which CollectDownloadList leaves a file out of the download. The two must
      // stay in step: a file skipped there but refused here would block the cover.
      fromApp = m.AppPatchManifest->ContainsByMD5(e) || v == 0 || v == 2;
    }
    if (!cached && !fromApp) {
      CLog::Warning("PatchSystem:Temp核心补丁清单的文件未全部下载校验，不替换：" + name);
      return false;
    }
  }
  CLog::Log(LogTAG::Patch, "PatchSystem:Temp目录的版本比沙盒的版本大 执行替换逻辑:" + std::to_string(temp) + ">" +
                               std::to_string(inForce));
  if (!m.PatchCacheInForce) m.PatchCacheInForce = std::make_shared<PatchCache>(PatchDefine::Path_PatchCashe());
  // The cache first: a stop before the list is written leaves the old list over a larger cache.
  std::vector<PatchElement> verified;
  // Only the records move from one cache to the other. The files stay where they are, as downloads
  // already go to the patch folder that CheckPatchedCopies reads.
  if (m.TempPatchCache)
    for (const auto& [md5, e] : m.TempPatchCache->DicPatchInfo()) verified.push_back(e);
  m.PatchCacheInForce->CacheDownloadPatchFiles(verified);
  SaveListFile(PatchDefine::Path_CoreMainfestFile(), m.TempCorePatchTxt);
  m.CorePatchManifest = m.TempCorePatchManifest;
  PatchHelper::ReportCoverPatchSuccess(true);
  return true;
}

// The version alone decides here; the files named by the common list are not looked up. The list
// comes from the Temp file that F_GetRemoteCommonPatch saved and F_ReadLocalPatchInfo read.
bool F_CoverPatchInfo::CoverCommonPatch() {
  PatchManager& m = Owner();
  const int inForce = VersionOf(m.CommonMainfest), temp = VersionOf(m.TempCommonMainfest);
  if (inForce >= temp) return false;
  CLog::Log(LogTAG::Patch, "PatchSystem:Temp目录的版本比沙盒的版本大 执行替换逻辑");
  SaveListFile(PatchDefine::Path_CommonMainfestFile(), m.TempCommonPatchTxt);
  m.CommonMainfest = m.TempCommonMainfest;
  PatchHelper::ReportCoverPatchSuccess(false);
  return true;
}

void F_CoverPatchInfo::RemoveUnusedCacheFiles() {
  PatchManager& m = Owner();
  // With either list missing, the files that belong to it would look unused and be removed.
  if (!m.CorePatchManifest || !m.CommonMainfest || !m.PatchCacheInForce) {
    CLog::Warning("PatchSystem:清单文件不全，不进行资源优化");
    return;
  }
  std::vector<PatchElement> unused;
  // Compared by digest, so an older copy of a file that is still listed under the same name goes
  // too. They are gathered first because removing inside the loop would change the map being
  // walked.
  for (const auto& [md5, e] : m.PatchCacheInForce->DicPatchInfo())
    if (!m.CorePatchManifest->ContainsByMD5(e) && !m.CommonMainfest->ContainsByMD5(e)) unused.push_back(e);
  m.PatchCacheInForce->RemoveCashPatchFiles(unused);
}

// ---- F_EnterGame ------------------------------------------------------------

void F_EnterGame::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  PatchManager& m = Owner();
  // One of the two lists is enough. With neither, or after a failed read, the update ends with 0.
  if (m.CoverPatchResult == ErrorCode::None && (m.CorePatchManifest || m.CommonMainfest)) {
    try {
      if (m.InstallBundleServices) m.InstallBundleServices(m.shared_from_this());
      if (!m.ReloadGameManifest) return m.ExecuteUpdateOver(1);
      // The reload may answer after the manager is gone, so the callback holds it weakly and then
      // does nothing.
      std::weak_ptr<PatchManager> weak = m.weak_from_this();
      m.ReloadGameManifest([weak](bool reloaded) {
        auto self = weak.lock();
        if (!self) return;
        if (reloaded) CLog::Log(LogTAG::Patch, "PatchSystem:重新加载" + AppSetting::MineGameName() + "的Manifest文件");
        self->ExecuteUpdateOver(reloaded ? 1 : 0);
      });
      // The callback reports the result from here on. Without this return the update would also be
      // ended with 0 below.
      return;
    } catch (const std::exception& e) {
      CLog::Log(LogTAG::Patch, std::string("PatchSystem:加载本地的manifest文件出错") + e.what());
    }
  }
  m.ExecuteUpdateOver(0);
}

}  // namespace CommonGameModule::Patch
