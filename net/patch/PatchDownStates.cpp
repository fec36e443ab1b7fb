// The states of the download flow: the version file, the core list and its
// files (up to three rounds), the common list and the flow's end.

#include <filesystem>
#include <system_error>

#include "engine/core/BackgroundJobs.h"
#include "framework/CLog.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/files/FileManager.h"
#include "framework/services/SdkServices.h"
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

// Divided as double and narrowed last, since a float cannot hold every byte count above 16,777,216
// exactly.
float MiB(std::uint64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / F_DownPatchRes::kBytesPerMiB); }

// Nobody stands between the game and a host on this machine.
bool IsLoopbackUrl(const std::string& url) {
  // The colon or slash after the host is part of the match, so a longer name that merely begins
  // with localhost does not pass.
  for (const char* host : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                           "http://[::1]:", "http://[::1]/"})
    if (url.rfind(host, 0) == 0) return true;
  return false;
}

// The digest of a file, or none when it cannot be read. Runs on any thread.
// Taken through the bundle check, so that the cover's check of the same
// unchanged files does not read them again.
std::optional<std::string> FileDigest(const std::string& path) {
  return GameFramework::ShippedBundleCheck::TakeDigest(path);
}

bool DigestMatches(const PatchElement& e, const std::optional<std::string>& md5) {
  // A file that could not be read counts as a mismatch, so callers need no separate case for it.
  if (!md5) return false;
  CLog::Log(LogTAG::Patch, "FileName:[" + e.ObfuscatorName + "] 文件MS5=[" + *md5 + "]  清单里面的MD5[" + e.MD5 + "]");
  return *md5 == e.MD5;
}

}  // namespace

// Takes the digest on the calling thread, whereas OnDownloadSuccess hands that work to a
// background job.
bool CheckFileMD5(const PatchElement& e) {
  return DigestMatches(e, FileDigest(PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName));
}

// ---- F_RemoteVersion --------------------------------------------------------

void F_RemoteVersion::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  const std::string url = PatchHelper::WebServerBaseUrl + PatchDefine::AppVersionInfo;
  CLog::Log(LogTAG::Patch, "AppVersionInfoURL:" + url);
  // Refused only when all three hold: plain http, not a debug version, and a host other than this
  // machine.
  if (url.rfind("http://", 0) == 0 && !SdkAppServices()->IsDebugVer() && !IsLoopbackUrl(url)) {
    // Patches are code-free data, but a plain-text channel still lets anyone on the way swap them.
    CLog::Error("PatchSystem:补丁地址不是https，不进行更新：" + url);
    return FinishPatch(ErrorCode::HttpError);
  }
  Fetch(url, [this](bool ok, const std::string& body, const std::string& error) { OnRemoteVersion(ok, body, error); });
}

void F_RemoteVersion::OnRemoteVersion(bool ok, const std::string& body, const std::string& error) {
  if (!ok) {
    CLog::Log(LogTAG::Patch, "PatchSystem:" + error);
    return FinishPatch(ErrorCode::HttpError);
  }
  AppVersionInfo info;
  try {
    // An empty body or a JSON null has its own error code, apart from a failed request and from
    // text that does not parse.
    if (body.empty() || body == "null") return FinishPatch(ErrorCode::AppVersionNull);
    info = AppVersionInfo::Parse(body);
  } catch (const std::exception& e) {
    CLog::Log(LogTAG::Patch, std::string("PatchSystem:") + e.what());
    return FinishPatch(ErrorCode::AppVersionReadException);
  }
  PatchManager& m = Owner();
  // Stored only after the parse succeeded, so a bad reply leaves the manager's earlier version
  // info as it was.
  m.RemoteVersion = info;
  // Set before the next state is chosen, because the core list and its files are fetched from this
  // address. With CoreResURL "core/" and version 12 the base is followed by "core/12/"; no slash
  // is added before the number.
  PatchHelper::ResWebUrl =
      PatchHelper::OssBaseUrl + info.CoreResURL + std::to_string(info.CoreResVersion) + "/";
  PatchHelper::ReporDownPatchFsmSuccess("F_RemoteVersion", "F_RemoteVersion下载完成:" + std::to_string(info.CoreResVersion));
  ChooseNextAfterVersion();
}

void F_RemoteVersion::ChooseNextAfterVersion() {
  PatchManager& m = Owner();
  // With 12 in force and 12 on the server the core step is skipped; with 11, or with no list at
  // all, the core list is fetched.
  if (m.CorePatchManifest && m.CorePatchManifest->ResourceVersion >= m.RemoteVersion.CoreResVersion) {
    CLog::Log(LogTAG::Patch, "PatchSystem:core补丁清单为null 或者 版本不低于服务器");
    ChangeState<F_GetRemoteCommonPatch>(m_ProcedureOwner);
  } else {
    CLog::Log(LogTAG::Patch, "PatchSystem:准备拉取服务器Core补丁清单");
    ChangeState<F_GetRemoteCorePatch>(m_ProcedureOwner);
  }
}

// ---- F_GetRemoteCorePatch ---------------------------------------------------

void F_GetRemoteCorePatch::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  // A version below 1 means the server offers no core patch, and the flow goes on to the common
  // list.
  if (Owner().RemoteVersion.CoreResVersion < 1) {
    PatchHelper::ReporDownPatchFsmSuccess("RemoteCorePatch", "不需要下载");
    return ChangeState<F_GetRemoteCommonPatch>(m_ProcedureOwner);
  }
  const std::string url = PatchHelper::ResWebUrl + PatchDefine::ListFile;
  CLog::Log(LogTAG::Patch, "RemoteCorePatch" + url);
  Fetch(url, [this](bool ok, const std::string& body, const std::string& error) { OnCorePatchList(ok, body, error); });
}

// A core list that cannot be fetched or parsed does not end the flow: the failure is reported and
// the common list still gets its turn.
void F_GetRemoteCorePatch::OnCorePatchList(bool ok, const std::string& body, const std::string& error) {
  PatchManager& m = Owner();
  if (!ok) {
    CLog::Log(LogTAG::Patch, "PatchSystem:" + error);
    PatchHelper::ReportDownPatchFsmFail("RemoteCorePatch", error);
    return ChangeState<F_GetRemoteCommonPatch>(m_ProcedureOwner);
  }
  try {
    const std::string text =
        AppSetting::IsReleaseAB() ? FileManager::Instance().DecryptString(std::vector<std::uint8_t>(body.begin(), body.end())) : body;
    m.TempCorePatchManifest = ReadPatchList(text);
    m.TempCorePatchTxt = text;
  } catch (const std::exception& e) {
    // List and text are cleared together, as they stand for the same download: the files are
    // checked against one and the other is saved to disk.
    m.TempCorePatchManifest = nullptr;
    m.TempCorePatchTxt.clear();
    PatchHelper::ReportDownPatchFsmFail("RemoteCorePatch", "解析RemoteCorePatch文件错误");
    CLog::Warning(std::string("PatchSystem:解析RemoteCorePatch文件发送错误") + e.what());
    return ChangeState<F_GetRemoteCommonPatch>(m_ProcedureOwner);
  }
  PatchHelper::ReporDownPatchFsmSuccess("RemoteCorePatch", "下载成功");
  ChangeState<F_DownPatchRes>(m_ProcedureOwner);
}

// ---- F_DownPatchRes ---------------------------------------------------------

void F_DownPatchRes::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  PatchManager& m = Owner();
  // Loaded before the list is collected, because CollectDownloadList uses it without a null check.
  // Files verified in an earlier, unfinished download are recorded here and are not fetched again.
  m.TempPatchCache = PatchCache::LoadCache(PatchDefine::Path_TempPatchCashe());
  std::vector<PatchElement> list = CollectDownloadList();
  elementsBySerial.clear();
  auto* d = DownloadManager::Instance();
  // Kept as members because Unsubscribe has to hand the same handlers back. They are added before
  // the first download is queued, so its events are not missed.
  start_ = [this](DownloadManager&, const DownloadStartEventArgs& e) { OnDownloadStart(e); };
  success_ = [this](DownloadManager&, const DownloadSuccessEventArgs& e) { OnDownloadSuccess(e); };
  failure_ = [this](DownloadManager&, const DownloadFailureEventArgs& e) { OnDownloadFailure(e); };
  d->DownloadStart.Add(start_);
  d->DownloadSuccess.Add(success_);
  d->DownloadFailure.Add(failure_);
  subscribed_ = true;
  CLog::Log(LogTAG::Patch, "PatchSystem:下载文件总个数：" + std::to_string(list.size()));
  if (list.empty()) {
    PatchHelper::ReporDownPatchFsmSuccess("DownPatchRes", "不需要下载");
    // Nothing to fetch means that all listed files are at hand already, so the list is saved for
    // the cover just as after a full download.
    return FinishDownload(true);
  }
  downPatchInfo = std::make_shared<DownPatchInfo>();
  downPatchInfo->TotalCount = static_cast<int>(list.size());
  // Summed once for the whole list; later rounds fetch part of the same files and do not add to
  // the total.
  for (const auto& e : list) downPatchInfo->TotalSize += MiB(e.Size);
  m.DownInfo = downPatchInfo;
  PatchHelper::ReportDownSumCount(*downPatchInfo);
  StartDownloads(std::move(list));
}

void F_DownPatchRes::OnLeave(Fsm* fsm, bool isShutdown) {
  // A machine ended mid-download takes its downloads along.
  if (!ProgramExiting()) Unsubscribe(isShutdown);
  // Digests may still be under way on the worker. The zero tells their callbacks that nobody waits
  // for them.
  verifying_ = 0;
  FsmBase::OnLeave(fsm, isShutdown);
}

// Takes the handlers off, and on a shutdown also removes the downloads still open. The manager may
// be gone by now, hence the null checks.
void F_DownPatchRes::Unsubscribe(bool dropOpenDownloads) {
  auto* d = DownloadManager::Existing();
  if (d && subscribed_) {
    d->DownloadStart.RemoveLast(start_);
    d->DownloadSuccess.RemoveLast(success_);
    d->DownloadFailure.RemoveLast(failure_);
  }
  subscribed_ = false;
  if (d && dropOpenDownloads)
    for (const auto& [id, e] : elementsBySerial) d->RemoveDownload(id);
  if (dropOpenDownloads) elementsBySerial.clear();
}

std::vector<PatchElement> F_DownPatchRes::CollectDownloadList() const {
  const PatchManager& m = Owner();
  std::vector<PatchElement> list;
  for (const auto& [name, e0] : m.TempCorePatchManifest->DicPatchInfo()) {
    // A file is skipped when either cache holds its digest, or when the app's own list covers it
    // by digest or by CheckVer. CoverCorePatch accepts files on the same grounds.
    if ((m.PatchCacheInForce && m.PatchCacheInForce->ContainsByMD5(e0)) || m.TempPatchCache->ContainsByMD5(e0)) continue;
    if (m.AppPatchManifest) {
      if (m.AppPatchManifest->ContainsByMD5(e0)) continue;
      const int v = m.AppPatchManifest->CheckVer(e0);
      if (v == 0 || v == 2) continue;
    }
    PatchElement e = e0;
    // The flag belongs to the whole list. It is copied onto the element so that it goes along into
    // the cache, where the list is no longer at hand.
    e.IsEncrypAB = m.TempCorePatchManifest->IsEncrypAB;
    list.push_back(std::move(e));
  }
  return list;
}

// The list is taken by value on purpose: a retry passes failedElements, which is cleared below
// before the loop runs.
void F_DownPatchRes::StartDownloads(std::vector<PatchElement> list) {
  ++downloadRounds;
  elementsBySerial.clear();
  failedElements.clear();
  std::error_code ec;
  std::filesystem::create_directories(PatchDefine::PrePatchAseetsPath(), ec);
  auto* d = DownloadManager::Instance();
  for (auto& e : list) {
    // The list was checked for plain names when it was read.
    const int id = d->AddDownload(PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName,
                                  PatchHelper::ResWebUrl + e.ObfuscatorName, -100, std::any{}, e.Size);
    elementsBySerial[id] = std::move(e);
  }
}

void F_DownPatchRes::OnDownloadStart(const DownloadStartEventArgs& args) {
  // The download manager also serves others, so a serial that is not in the map is not ours and is
  // ignored. The success and failure handlers do the same.
  auto it = elementsBySerial.find(args.SerialId);
  if (it == elementsBySerial.end()) return;
  CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载开始" + std::to_string(args.SerialId));
  PatchHelper::ReportDownStart(it->second.EName);
}

void F_DownPatchRes::OnDownloadSuccess(const DownloadSuccessEventArgs& args) {
  CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载成功事件" + std::to_string(args.SerialId));
  auto it = elementsBySerial.find(args.SerialId);
  if (it == elementsBySerial.end()) return;
  const int serialId = args.SerialId;
  // Copied before the erase, which destroys the element the iterator points to.
  PatchElement e = it->second;
  elementsBySerial.erase(it);
  // A large file's digest takes longer than a frame: the worker takes it.
  ++verifying_;
  // The wrapped callback takes no arguments, so the digest reaches it through this shared holder.
  auto landed = std::make_shared<std::optional<std::string>>();
  auto onMain = WhileCurrent([this, serialId, e, landed] {
    // After OnLeave has set the count to zero, a late digest is dropped here instead of taking the
    // count below zero.
    if (verifying_ == 0) return;
    // Lowered before the verification, whose last step is the check for the end of the round;
    // otherwise the last file would hold the round open.
    --verifying_;
    VerifyAndCache(serialId, e, *landed);
  });
  engine::BackgroundJobs::Instance().Run<std::optional<std::string>>(
      [path = PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName] { return FileDigest(path); },
      [landed, onMain](std::optional<std::string> md5) {
        *landed = std::move(md5);
        onMain();
      });
}

// A file passes when its name is still in the Temp core list and its digest equals the one it was
// queued with. Either miss deletes the file and puts it down for the next round.
void F_DownPatchRes::VerifyAndCache(int serialId, const PatchElement& e, const std::optional<std::string>& md5) {
  PatchElement listed;
  const auto& list = Owner().TempCorePatchManifest;
  const bool inList = list && list->TryGetValue(e.EName, listed);
  if (!inList) CLog::Warning("PatchSystem:Not found check content file in Temp Core patch manifest : " + e.EName);
  if (!inList || !DigestMatches(e, md5)) {
    // A file that is not what the list says is not kept; it counts as a failed download.
    CLog::Warning("PatchSystem:[" + e.EName + "]文件校验失败");
    std::error_code ec;
    std::filesystem::remove(PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName, ec);
    CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载失败事件" + std::to_string(serialId));
    return Failed(e);
  }
  // Cached before the check for the end, which may leave this state. The record is what lets a
  // later run skip this file.
  CacheToTemp(e);
  // Only verified files count. Of 10 files with 2 failing, the first round ends at 8 of 10, and
  // the retry can still bring it to 10.
  downPatchInfo->DownCount += 1;
  downPatchInfo->DownSize += MiB(e.Size);
  CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载成功事件" + std::to_string(elementsBySerial.size()));
  PatchHelper::ReportDownOver(e.EName, *downPatchInfo);
  CheckDownloadsFinished();
}

void F_DownPatchRes::CacheToTemp(const PatchElement& e) {
  if (!Owner().TempPatchCache) {
    CLog::Warning("PatchSystem:Not found cache content file in Temp Core patch manifest : " + e.EName);
    return;
  }
  CLog::Log(LogTAG::Patch, "PatchSystem:Cache download file : " + e.EName + " : " + std::to_string(e.Version));
  Owner().TempPatchCache->CacheDownloadPatchFile(e);
}

void F_DownPatchRes::OnDownloadFailure(const DownloadFailureEventArgs& args) {
  CLog::Log(LogTAG::Patch,
            "PatchSystem:DownPatch下载失败事件" + std::to_string(args.SerialId) + args.ErrorMessage + args.DownloadUri);
  auto it = elementsBySerial.find(args.SerialId);
  if (it == elementsBySerial.end()) return;
  PatchElement e = it->second;
  elementsBySerial.erase(it);
  Failed(e);
}

void F_DownPatchRes::Failed(const PatchElement& e) {
  failedElements.push_back(e);
  // The report goes after the check, which may already have left the state.
  const std::string name = e.EName;
  CheckDownloadsFinished();
  PatchHelper::ReportDownFail(name);
}

void F_DownPatchRes::CheckDownloadsFinished() {
  // Both must be at rest: downloads still open, and files that have landed but are not yet
  // verified.
  if (!elementsBySerial.empty() || verifying_ > 0) return;
  if (!failedElements.empty()) {
    // The counter is 1 during the first round, so a file gets three tries in all: failures after
    // rounds 1 and 2 start another, and after round 3 the step gives up.
    if (downloadRounds < 3) return StartDownloads(failedElements);
    PatchHelper::ReportDownPatchFsmFail("DownPatchRes", "重试次数超过3次");
    // The list is not saved, so the cover is not offered an incomplete set. The files that did
    // verify stay in the Temp cache, and the next run fetches just the rest.
    return FinishDownload(false);
  }
  CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载成完成");
  PatchHelper::ReporDownPatchFsmSuccess("DownPatchRes", "下载完成");
  FinishDownload(true);
}

void F_DownPatchRes::FinishDownload(bool saveList) {
  if (saveList) SaveListFile(PatchDefine::Path_TempCoreMainfestFile(), Owner().TempCorePatchTxt);
  // Handed to the manager before the state changes, so the number of rounds can be read once this
  // state has been left.
  Owner().downloadRounds_ = downloadRounds;
  ChangeState<F_GetRemoteCommonPatch>(m_ProcedureOwner);
}

// ---- F_GetRemoteCommonPatch -------------------------------------------------

void F_GetRemoteCommonPatch::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  // A version below 1 means no common patch and ends the flow with IgnorePatch. A core list
  // downloaded just before is already saved by then and is not lost.
  if (Owner().RemoteVersion.CommonResVersion < 1) return FinishPatch(ErrorCode::IgnorePatch);
  RequestCommonPatchList();
}

void F_GetRemoteCommonPatch::RequestCommonPatchList() {
  PatchManager& m = Owner();
  if (m.CommonMainfest && m.CommonMainfest->ResourceVersion >= m.RemoteVersion.CommonResVersion) {
    PatchHelper::ReporDownPatchFsmSuccess("RemoteCommonPatch", "不需要下载");
    CLog::Log(LogTAG::Patch, "PatchSystem:CommonPatch为空 或者版本比本地的小");
    return ChangeState<F_DownPatchOver>(m_ProcedureOwner);
  }
  CLog::Log(LogTAG::Patch, "准备拉取服务器图库补丁清单");
  // Unlike the core address, this one gets no version folder: the list name follows CommonResURL
  // directly.
  Fetch(PatchHelper::OssBaseUrl + m.RemoteVersion.CommonResURL + PatchDefine::ListFile,
        [this](bool ok, const std::string& body, const std::string& error) { OnCommonPatchList(ok, body, error); });
}

void F_GetRemoteCommonPatch::OnCommonPatchList(bool ok, const std::string& body, const std::string& error) {
  if (!ok) {
    CLog::Log(LogTAG::Patch, "PatchSystem:" + error);
    return FinishPatch(ErrorCode::HttpError);
  }
  PatchManager& m = Owner();
  try {
    // Parsed before it is saved, so a body that does not parse leaves the earlier Temp list on
    // disk untouched.
    auto list = ReadPatchList(body);
    SaveListFile(PatchDefine::Path_TempCommonMainfestFile(), body);
    // With no common list in force the new one is used at once. Otherwise, say with 3 in force and
    // 4 downloaded, it waits in the Temp file until CoverCommonPatch adopts it.
    if (!m.CommonMainfest) {
      CLog::Log(LogTAG::Patch, "PatchSystem:当前公共库补丁清单为Null");
      if (!body.empty()) {
        CLog::Log(LogTAG::Patch, "PatchSystem:使用Temp目录的补丁清单");
        m.CommonMainfest = list;
      }
    }
  } catch (const std::exception& e) {
    CLog::Warning(std::string("PatchSystem:解析CommonPatch文件发送错误") + e.what());
    return FinishPatch(ErrorCode::CommonPatchReadException);
  }
  PatchHelper::ReporDownPatchFsmSuccess("RemoteCommonPatch", "下载完成");
  ChangeState<F_DownPatchOver>(m_ProcedureOwner);
}

// ---- F_DownPatchOver --------------------------------------------------------

void F_DownPatchOver::OnEnter(Fsm* fsm) {
  FsmBase::OnEnter(fsm);
  // The flow gets here when the common list was fetched or was already current; its errors end
  // through FinishPatch with a code instead.
  Owner().DownOver();
}

}  // namespace CommonGameModule::Patch
