/*
 * Runs two small state machines over one set of patch lists and then answers where a bundle is to
 * be loaded from. The cover flow adopts lists and files that an earlier download left in Temp,
 * checks the patched copies and reloads the game's manifest. The download flow reads the version
 * file, fetches the core list with its files, and then the common list. Under V1 the cover comes
 * first and the download prepares a later start; under V2 the download reads the local lists
 * itself and ends by starting the cover. States are entered by direct calls, and replies from the
 * network, the downloader and the digest worker drive them onward.
 */
#include "net/patch/PatchManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/BackgroundJobs.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/files/FileManager.h"
#include "framework/services/SdkServices.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/TextHelpers.h"
#include "net/download/DownloadManager.h"
#include "net/patch/PatchDefine.h"
#include "net/patch/PatchHelper.h"
#include "net/web/WebRequestEventArgs.h"
#include "net/web/WebRequestManager.h"
#include "resources/ShippedBundleCheck.h"

namespace CommonGameModule::Patch {

using namespace GameFramework;
using Tools::FileManager;

namespace {

constexpr double kBytesPerMiB = 1048576.0;

// Divides in double, since a float holds whole numbers exactly only up to 16777216. As an example,
// 1572864 bytes give 1.5.
float MiB(std::uint64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / kBytesPerMiB); }

// The lambda takes unsigned char because tolower is undefined for negative values other than EOF,
// which bytes of UTF-8 text can be where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A missing list counts as -1, so a list of version 0 or higher outranks it, and two missing lists
// compare as equal, which leaves the covers nothing to do.
int VersionOf(const std::shared_ptr<PatchManifest>& m) { return m ? m->ResourceVersion : -1; }

std::string BytesText(const ByteArray& bytes, bool decipher) {
  if (decipher) return FileManager::Instance().DecryptString(bytes);
  return std::string(bytes.begin(), bytes.end());
}

// The match is on exact lower-case prefixes. Fetch reads whatever fails it as a file path.
bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Saves an enciphered list file through a side file, so a stop mid-write keeps the old one.
void SaveListFile(const std::string& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  FileManager::Instance().SaveFileByEncrypt(path, text, false);
}

}  // namespace

// Tests the stored names before the manifest is built, because such names are later joined to the
// patch folder's path and to the download URL. One bad entry rejects the whole list by exception,
// and the callers go on as if they had no list. Lines with three fields or fewer are not entries
// and are passed over: "a|b|c" is skipped, "a|b|c|d" is tested.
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

// Keeps the handlers that were added to the downloader, since RemoveLast needs the same ones to
// take them off again.
struct PatchManager::Subscription {
  DownloadManager::Handler<DownloadStartEventArgs> start;
  DownloadManager::Handler<DownloadSuccessEventArgs> success;
  DownloadManager::Handler<DownloadFailureEventArgs> failure;
};

// The manager is owned by a shared_ptr from the start because its methods call shared_from_this
// and weak_from_this. The URLs are static in PatchHelper, so the latest Create with a non-empty
// base sets them for managers made earlier as well.
std::shared_ptr<PatchManager> PatchManager::Create(const std::string& cdnBase, const std::string& ossBase,
                                                   PatchProcess process) {
  std::shared_ptr<PatchManager> m(new PatchManager(process));
  PatchHelper::InitPatchHelper(cdnBase, ossBase);
  return m;
}

// Without the SDK the team's base is empty: the manager is still created, and the URLs stay as
// they were.
std::shared_ptr<PatchManager> PatchManager::Create(ZanthSDK::TeamType team, PatchProcess process) {
  return Create(PatchHelper::TeamCdnBase(static_cast<int>(team)), process);
}

std::shared_ptr<PatchManager> PatchManager::Create(const std::string& cdnBase, PatchProcess process) {
  std::shared_ptr<PatchManager> m(new PatchManager(process));
  PatchHelper::InitPatchHelper(cdnBase);
  return m;
}

PatchManager::PatchManager(PatchProcess process) : process_(process) {}

void PatchManager::ExecuteUpdateStartEvent() {
  if (!PatchUpdateStartEventHandler) return;
  auto args = PatchUpdateStartEventArgs::Create();
  PatchUpdateStartEventHandler(*this, *args);
  // The arguments are cleared as soon as the handler returns, so a handler copies what it wants to
  // keep.
  args->Clear();
}

// Stops both machines for good while the object lives on, so GetAssetBundleInfo and the other
// questions can still be asked.
void PatchManager::DestroyAllFsm() {
  if (downState_ == F_DownPatchRes && subscription_)
    if (auto* d = DownloadManager::Existing()) {
      d->DownloadStart.RemoveLast(subscription_->start);
      d->DownloadSuccess.RemoveLast(subscription_->success);
      d->DownloadFailure.RemoveLast(subscription_->failure);
    }
  subscription_.reset();
  // The handlers are gone by now, so nothing raised by removing a download can come back into this
  // manager.
  if (auto* d = DownloadManager::Existing())
    for (const auto& [id, e] : elementsBySerial_) d->RemoveDownload(id);
  elementsBySerial_.clear();
  // A digest may still be running on the worker. Its reply finds 0 here and is dropped.
  verifying_ = 0;
  coverState_ = downState_ = Idle;
  // A destroyed machine is gone: its flow cannot be started again, and replies still on the way change nothing.
  coverUsed_ = downUsed_ = true;
  destroyed_ = true;
}

PatchManager::~PatchManager() {
  // A live subscription_ means the download state was not left, because ChangeDown resets it on
  // the way out. The handlers hold weak pointers and would do nothing after this, but they would
  // stay in the downloader's lists and the transfers would go on.
  if (subscription_)
    if (auto* d = DownloadManager::Existing()) {
      d->DownloadStart.RemoveLast(subscription_->start);
      d->DownloadSuccess.RemoveLast(subscription_->success);
      d->DownloadFailure.RemoveLast(subscription_->failure);
      for (const auto& [id, e] : elementsBySerial_) d->RemoveDownload(id);
    }
}

// The names go to the log and also into the report that FinishPatch sends, so changing one changes
// the analytics data.
const char* PatchManager::StateName(State s) {
  switch (s) {
    case Idle: return "Idle";
    case F_ReadLocalPatchInfo: return "F_ReadLocalPatchInfo";
    case F_CoverPatchInfo: return "F_CoverPatchInfo";
    case F_EnterGame: return "F_EnterGame";
    case F_RemoteVersion: return "F_RemoteVersion";
    case F_GetRemoteCorePatch: return "F_GetRemoteCorePatch";
    case F_DownPatchRes: return "F_DownPatchRes";
    case F_GetRemoteCommonPatch: return "F_GetRemoteCommonPatch";
    case F_DownPatchOver: return "F_DownPatchOver";
  }
  return "";
}

// Entering a state runs its work at once, and that work may enter the next state before this call
// returns. When the list is a local file, the flow can get through several states inside a single
// ChangeCover.
void PatchManager::ChangeCover(State s) {
  if (destroyed_) return;
  if (coverState_ != Idle)
    CLog::LogByColor(LogTAG::Fsm, "4688BC", std::string("Leave 'CommonGameModule.Patch.") + StateName(State(coverState_)) + "' procedure.");
  // Set before Enter, because Enter may move on to further states; set afterwards, it would
  // overwrite the newer state with the older one.
  coverState_ = s;
  Enter(s);
}

void PatchManager::ChangeDown(State s) {
  if (destroyed_) return;
  if (downState_ != Idle) {
    // Leaving the download state is where the handlers come off, so the ways out of DownPatchRes
    // need no cleanup of their own.
    if (downState_ == F_DownPatchRes && subscription_) {
      if (auto* d = DownloadManager::Existing()) {
        d->DownloadStart.RemoveLast(subscription_->start);
        d->DownloadSuccess.RemoveLast(subscription_->success);
        d->DownloadFailure.RemoveLast(subscription_->failure);
      }
      subscription_.reset();
    }
    CLog::LogByColor(LogTAG::Fsm, "4688BC", std::string("Leave 'CommonGameModule.Patch.") + StateName(State(downState_)) + "' procedure.");
  }
  downState_ = s;
  Enter(s);
}

// Serves both machines. F_ReadLocalPatchInfo belongs to the cover machine under V1 and to the
// download machine under V2, so its work has to ask process_ which of them to move on.
void PatchManager::Enter(State s) {
  CLog::LogByColor(LogTAG::Fsm, "4688BC", std::string("Enter 'CommonGameModule.Patch.") + StateName(s) + "' procedure.");
  switch (s) {
    case F_ReadLocalPatchInfo: ReadLocalPatchInfo(); break;
    case F_CoverPatchInfo: CoverPatchInfo(); break;
    case F_EnterGame: EnterGame(); break;
    case F_RemoteVersion: RequestRemoteVersion(); break;
    case F_GetRemoteCorePatch: GetRemoteCorePatch(); break;
    case F_DownPatchRes: DownPatchRes(); break;
    case F_GetRemoteCommonPatch: GetRemoteCommonPatch(); break;
    case F_DownPatchOver: DownOver(); break;
    case Idle: break;
  }
}

bool PatchManager::HasPatchFolder() {
  if (!PatchDefine::PrePatchMainfestPath().empty() && !PatchDefine::PrePatchAseetsPath().empty()) return true;
  // Never write patch files into whatever the working folder is.
  CLog::Error("PatchSystem:补丁目录未知，不进行补丁流程");
  return false;
}

// Starts the cover flow, once per manager. Under V1 it reads the lists first; otherwise it goes
// straight to covering and relies on the lists the download flow has already read. Without a patch
// folder the handler is told 0 at once, so that a caller waiting for the end is not left hanging.
void PatchManager::CoverPatch() {
  CLog::Log(LogTAG::Patch, "CoverPatch");
  if (!HasPatchFolder()) {
    if (PatchUpdateOverEventHandler) PatchUpdateOverEventHandler(0);
    return;
  }
  if (CoverRunning() || coverUsed_) {
    CLog::Error("PatchSystem：已经开始同步资源");
    return;
  }
  // Marked before the flow starts, since the flow may already be over and coverState_ back at Idle
  // when ChangeCover returns.
  coverUsed_ = true;
  ChangeCover(process_ == PatchProcess::V1 ? F_ReadLocalPatchInfo : F_CoverPatchInfo);
}

// Starts the download flow, once per manager. Under V1 CoverPatch should have run before it,
// because that is what reads the local lists: with none read, DownPatchRes would skip just the
// files in the Temp cache and fetch the rest of the core list again.
void PatchManager::StartBackDownPatch() {
  CLog::Log(LogTAG::Patch, "PatchSystem：StartBackDownPatch");
  if (DownRunning() || downUsed_) {
    CLog::Error("PatchSystem：已经开始了静默下载");
    return;
  }
  if (!HasPatchFolder()) return;
  downUsed_ = true;
  ChangeDown(process_ == PatchProcess::V2 ? F_ReadLocalPatchInfo : F_RemoteVersion);
}

// Gets a text by URL or from a local file and hands it to done. For a local file done runs before
// Fetch returns; for a web address it runs when the reply comes. The callers therefore do their
// work inside done and leave nothing to do after the call. They also capture a shared_ptr in done,
// which keeps the manager alive until the request lets go of it.
void PatchManager::Fetch(const std::string& url,
                         std::function<void(bool, const std::string&, const std::string&)> done) {
  if (!IsHttpUrl(url)) {
    // The app's own list lies in the streaming folder on this platform.
    auto bytes = FileManager::Instance().ReadFileBytes(url);
    if (!bytes) return done(false, {}, "file not found " + url);
    return done(true, std::string(bytes->begin(), bytes->end()), {});
  }
  std::weak_ptr<PatchManager> weak = weak_from_this();
  WebRequestManager::Instance()->AddWebRequest(url, [weak, done](int code, GameFrameworkEventArgs* args) {
    auto self = weak.lock();
    // The start notice is no outcome, so done is not called for it. Past this point a code other
    // than kSuccess counts as a failure.
    if (!self || code == WebRequestManager::kStart) return;
    if (code == WebRequestManager::kSuccess) {
      auto* ok = dynamic_cast<WebRequestSuccessEventArgs*>(args);
      const ByteArray& b = ok->GetWebResponseBytes();
      done(true, std::string(b.begin(), b.end()), {});
    } else {
      auto* fail = dynamic_cast<WebRequestFailureEventArgs*>(args);
      done(false, {}, fail ? fail->ErrorMessage + fail->WebRequestUri : "request failed");
    }
  });
}

// ---- cover flow -------------------------------------------------------------

void PatchManager::ReadLocalPatchInfo() {
  auto self = shared_from_this();
  Fetch(AppSetting::StreamingAssetsURL() + PatchDefine::ListFile,
        [this, self](bool ok, const std::string& body, const std::string&) {
          if (!ok) {
            CLog::Warning("PatchSystem:APP本地ABFile文件未找到");
            return OnLocalReadFailed(ErrorCode::HttpError);
          }
          try {
            // With IsReleaseAB the shipped list is enciphered; otherwise the body is the list
            // itself.
            const std::string text = AppSetting::IsReleaseAB() ? BytesText(ByteArray(body.begin(), body.end()), true)
                                                               : body;
            AppPatchManifest = std::make_shared<PatchManifest>(text);
            CLog::Log(LogTAG::Patch, "PatchSystem:读取StreamingPatchManifest完成");
            // Inside the try on purpose: an exception from reading the local files also ends as
            // AppPatchManifestReadError instead of escaping into the web callback.
            ReadLocalFiles();
          } catch (const std::exception& e) {
            CLog::Warning(std::string("PatchSystem:解析StreamingPatchManifest文件发送错误") + e.what());
            return OnLocalReadFailed(ErrorCode::AppPatchManifestReadError);
          }
          // Under V2 this state was entered by the download machine, so that machine must move on,
          // not the cover machine.
          if (process_ == PatchProcess::V2)
            ChangeDown(F_RemoteVersion);
          else
            ChangeCover(F_CoverPatchInfo);
        });
}

void PatchManager::ReadLocalFiles() {
  auto& files = FileManager::Instance();
  // A damaged list in force or in Temp/ reads as no list: the shipped bundles stay usable.
  auto readList = [&](const std::string& path, const char* what, std::string* textOut) -> std::shared_ptr<PatchManifest> {
    const std::string text = files.ReadFilByEncrypt(path);
    if (textOut) *textOut = text;
    if (text.empty()) {
      CLog::Log(LogTAG::Patch, std::string(what) + "---清单为空");
      return nullptr;
    }
    try {
      auto m = ReadPatchList(text);
      CLog::Log(LogTAG::Patch, what);
      return m;
    } catch (const std::exception& e) {
      CLog::Error(std::string("PatchSystem:补丁清单无法读取，不使用：") + path + " " + e.what());
      if (textOut) textOut->clear();
      return nullptr;
    }
  };
  // A list in force is replaced only when the read succeeded, whereas the Temp lists below are set
  // to null when there is nothing to read.
  if (auto core = readList(PatchDefine::Path_CoreMainfestFile(), "PatchSystem:沙盒核心资源补丁清单读取完成", nullptr))
    CorePatchManifest = core;
  PatchCacheInForce = PatchCache::LoadCache(PatchDefine::Path_PatchCashe());
  if (auto common = readList(PatchDefine::Path_CommonMainfestFile(), "PatchSystem:沙盒Common资源补丁清单读取完成", nullptr))
    CommonMainfest = common;
  TempCorePatchManifest =
      readList(PatchDefine::Path_TempCoreMainfestFile(), "PatchSystem:Temp核心资源补丁清单读取完成", &TempCorePatchTxt);
  TempPatchCache = PatchCache::LoadCache(PatchDefine::Path_TempPatchCashe());
  engine::Debug::Log(PatchDefine::Path_TempCommonMainfestFile());
  TempCommonMainfest = readList(PatchDefine::Path_TempCommonMainfestFile(),
                                "PatchSystem:Temp Common资源补丁清单读取完成", &TempCommonPatchTxt);
}

void PatchManager::OnLocalReadFailed(ErrorCode code) {
  // EnterGame looks at this code: with anything but None it skips the manifest reload and reports
  // 0.
  CoverPatchResult = code;
  // The download machine has no hand-over state: it ends with the code instead.
  if (process_ == PatchProcess::V2 && DownRunning())
    FinishPatch(code);
  else
    ChangeCover(F_EnterGame);
}

void PatchManager::CoverPatchInfo() {
  // Both covers run whatever the other returns, hence two variables and not one condition that
  // could stop early. Unused files go after both lists are settled, and the copies are checked
  // last, so that newly adopted files are included.
  const bool core = CoverCorePatch();
  const bool common = CoverCommonPatch();
  if (core || common) RemoveUnusedCacheFiles();
  CheckPatchedCopies();
  ChangeCover(F_EnterGame);
}

// Checks the files of the cache in force and drops the damaged ones. CheckFiles names one problem
// at a time, so each round drops one copy and checks again until nothing is reported.
void PatchManager::CheckPatchedCopies() {
  if (!PatchCacheInForce || PatchCacheInForce->DicPatchInfo().empty()) return;
  const std::string folder = PatchDefine::PrePatchAseetsPath();
  bool coreDropped = false;
  for (;;) {
    std::map<std::string, PatchElement> copies;
    // The cache is keyed by MD5, the list to check by name. Two cached versions of "ui" would
    // collide, so the first is filed under "ui" and the second under "ui " followed by its MD5;
    // otherwise the second would go unchecked.
    for (const auto& [md5, e] : PatchCacheInForce->DicPatchInfo())
      copies.emplace(copies.count(e.EName) ? e.EName + " " + md5 : e.EName, e);
    GameFramework::PatchManifest list;
    list.SetDicPatchInfo(std::move(copies));
    const auto problem = GameFramework::ShippedBundleCheck::CheckFiles(list, folder);
    if (!problem) break;
    const PatchElement* bad = nullptr;
    for (const auto& [name, e] : list.DicPatchInfo())
      if (folder + e.ObfuscatorName == problem->file) bad = &e;
    // A problem that matches no entry cannot be removed, and going round again would report it
    // forever.
    if (!bad) break;
    // Named and dropped; the shipped bundle serves meanwhile, and the next
    // download fetches the copy again.
    CLog::Warning("PatchSystem: the patched copy " + problem->file + " is dropped (" + problem->cause +
                  "); the shipped bundle is used until it is fetched again");
    // Only copies in the core list matter here. For a missing common file GetAssetBundleInfo falls
    // back to the shipped one if it is identical, or gives an address to fetch it from.
    if (CorePatchManifest && CorePatchManifest->ContainsByMD5(*bad)) coreDropped = true;
    PatchCacheInForce->RemoveCashPatchFiles({*bad});
  }
  if (!coreDropped) return;
  // A core list with a copy missing is no list: every bundle is the shipped one
  // until the next download brings the list and its missing copies back.
  FileManager::Instance().DelFile(PatchDefine::Path_CoreMainfestFile());
  CorePatchManifest = nullptr;
}

bool PatchManager::CoverCorePatch() {
  const int inForce = VersionOf(CorePatchManifest), temp = VersionOf(TempCorePatchManifest);
  // With 7 in force and 9 in Temp the cover goes on; with 9 and 9 it stops. A missing Temp list
  // counts as -1 and stops here too, which is why the pointer is used below without a test.
  if (inForce >= temp) return false;
  // Adopt only a list whose every file is already here and verified, or is the app's own.
  for (const auto& [name, e] : TempCorePatchManifest->DicPatchInfo()) {
    const bool cached = (PatchCacheInForce && PatchCacheInForce->ContainsByMD5(e)) ||
                        (TempPatchCache && TempPatchCache->ContainsByMD5(e));
    bool fromApp = false;
    if (AppPatchManifest) {
      // CheckVer results 0 and 2 count as the app's own file, just as in DownPatchRes. The two
      // places must agree: a file that the download skipped but this test did not accept would
      // block the adoption.
      const int v = AppPatchManifest->CheckVer(e);
      fromApp = AppPatchManifest->ContainsByMD5(e) || v == 0 || v == 2;
    }
    if (!cached && !fromApp) {
      CLog::Warning("PatchSystem:Temp核心补丁清单的文件未全部下载校验，不替换：" + name);
      return false;
    }
  }
  CLog::Log(LogTAG::Patch, "PatchSystem:Temp目录的版本比沙盒的版本大 执行替换逻辑:" + std::to_string(temp) + ">" +
                               std::to_string(inForce));
  if (!PatchCacheInForce) PatchCacheInForce = std::make_shared<PatchCache>(PatchDefine::Path_PatchCashe());
  // The cache first: a stop before the list is written leaves the old list over a larger cache.
  std::vector<PatchElement> verified;
  if (TempPatchCache)
    for (const auto& [md5, e] : TempPatchCache->DicPatchInfo()) verified.push_back(e);
  // Moves the Temp entries into the cache in force, so that GetAssetBundleInfo finds them there
  // once the Temp data is cleared.
  PatchCacheInForce->CacheDownloadPatchFiles(verified);
  SaveListFile(PatchDefine::Path_CoreMainfestFile(), TempCorePatchTxt);
  CorePatchManifest = TempCorePatchManifest;
  PatchHelper::ReportCoverPatchSuccess(true);
  return true;
}

// Needs no test that the files are present, unlike the core cover, because missing common files
// are fetched one by one through the address GetAssetBundleInfo gives.
bool PatchManager::CoverCommonPatch() {
  const int inForce = VersionOf(CommonMainfest), temp = VersionOf(TempCommonMainfest);
  if (inForce >= temp) return false;
  CLog::Log(LogTAG::Patch, "PatchSystem:Temp目录的版本比沙盒的版本大 执行替换逻辑");
  SaveListFile(PatchDefine::Path_CommonMainfestFile(), TempCommonPatchTxt);
  CommonMainfest = TempCommonMainfest;
  PatchHelper::ReportCoverPatchSuccess(false);
  return true;
}

void PatchManager::RemoveUnusedCacheFiles() {
  // Both lists are required. With one of them missing, the files that belong to it would look
  // unused and be deleted.
  if (!CorePatchManifest || !CommonMainfest || !PatchCacheInForce) {
    CLog::Warning("PatchSystem:清单文件不全，不进行资源优化");
    return;
  }
  std::vector<PatchElement> unused;
  // A file stays if either list names its MD5, so a bundle that moved from one list to the other
  // is kept.
  for (const auto& [md5, e] : PatchCacheInForce->DicPatchInfo())
    if (!CorePatchManifest->ContainsByMD5(e) && !CommonMainfest->ContainsByMD5(e)) unused.push_back(e);
  PatchCacheInForce->RemoveCashPatchFiles(unused);
}

// Ends the cover flow with 1 when the game's manifest was reloaded or no reload hook is set, and
// with 0 when there was an error, no patch list is in force or the reload failed. The bundle
// services are installed before the reload is requested.
void PatchManager::EnterGame() {
  if (CoverPatchResult == ErrorCode::None && (CorePatchManifest || CommonMainfest)) {
    try {
      if (InstallBundleServices) InstallBundleServices(shared_from_this());
      if (!ReloadGameManifest) return ExecuteUpdateOver(1);
      std::weak_ptr<PatchManager> weak = weak_from_this();
      // The hook decides when to answer, so it gets a weak pointer: a waiting reload does not keep
      // the manager alive, and a late answer to a dead one is ignored.
      ReloadGameManifest([weak](bool reloaded) {
        auto self = weak.lock();
        if (!self) return;
        if (reloaded) CLog::Log(LogTAG::Patch, "PatchSystem:重新加载" + AppSetting::MineGameName() + "的Manifest文件");
        self->ExecuteUpdateOver(reloaded ? 1 : 0);
      });
      return;
    } catch (const std::exception& e) {
      CLog::Log(LogTAG::Patch, std::string("PatchSystem:加载本地的manifest文件出错") + e.what());
    }
  }
  ExecuteUpdateOver(0);
}

void PatchManager::ExecuteUpdateOver(int code) {
  // The reload's answer can arrive after DestroyAllFsm; the handler must not hear of it then.
  if (destroyed_) return;
  // The handler may release the last outside reference, and ClearTmpData still uses the members
  // afterwards.
  auto self = shared_from_this();
  // Idle before the handler runs, so a handler that asks sees the cover as finished.
  coverState_ = Idle;
  if (PatchUpdateOverEventHandler) PatchUpdateOverEventHandler(code);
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

// ---- download flow ----------------------------------------------------------

namespace {
// Nobody stands between the game and a host on this machine.
bool IsLoopbackUrl(const std::string& url) {
  // The colon or slash after the host belongs to the match. Without it, a longer host name that
  // merely begins with "localhost" would pass as this machine.
  for (const char* host : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                           "http://[::1]:", "http://[::1]/"})
    if (url.rfind(host, 0) == 0) return true;
  return false;
}
}  // namespace

// First step of the download from the server. Its answer decides whether the core list is fetched
// or the flow goes straight to the common list.
void PatchManager::RequestRemoteVersion() {
  const std::string url = PatchHelper::WebServerBaseUrl + PatchDefine::AppVersionInfo;
  CLog::Log(LogTAG::Patch, "AppVersionInfoURL:" + url);
  if (url.rfind("http://", 0) == 0 && !SdkAppServices()->IsDebugVer() && !IsLoopbackUrl(url)) {
    // Patches are code-free data, but a plain-text channel still lets anyone on the way swap them.
    CLog::Error("PatchSystem:补丁地址不是https，不进行更新：" + url);
    return FinishPatch(ErrorCode::HttpError);
  }
  auto self = shared_from_this();
  Fetch(url, [this, self](bool ok, const std::string& body, const std::string& error) {
    if (!ok) {
      CLog::Log(LogTAG::Patch, "PatchSystem:" + error);
      return FinishPatch(ErrorCode::HttpError);
    }
    AppVersionInfo info;
    try {
      // An empty body or a bare JSON null has its own code, apart from text that cannot be parsed.
      if (body.empty() || body == "null") return FinishPatch(ErrorCode::AppVersionNull);
      info = AppVersionInfo::Parse(body);
    } catch (const std::exception& e) {
      CLog::Log(LogTAG::Patch, std::string("PatchSystem:") + e.what());
      return FinishPatch(ErrorCode::AppVersionReadException);
    }
    RemoteVersion = info;
    // The parts are joined without separators. With "B/", "core/" and 12 the result is
    // "B/core/12/", so CoreResURL brings its own slash. The core list and its files are both
    // fetched below this address, so it must be set before the next state is entered.
    PatchHelper::ResWebUrl =
        PatchHelper::OssBaseUrl + RemoteVersion.CoreResURL + std::to_string(RemoteVersion.CoreResVersion) + "/";
    PatchHelper::ReporDownPatchFsmSuccess("F_RemoteVersion",
                                          "F_RemoteVersion下载完成:" + std::to_string(RemoteVersion.CoreResVersion));
    // An equal version is current: 12 in force against 12 on the server goes straight to the
    // common list. With no core list in force the core list is fetched.
    if (CorePatchManifest && CorePatchManifest->ResourceVersion >= RemoteVersion.CoreResVersion) {
      CLog::Log(LogTAG::Patch, "PatchSystem:core补丁清单为null 或者 版本不低于服务器");
      ChangeDown(F_GetRemoteCommonPatch);
    } else {
      CLog::Log(LogTAG::Patch, "PatchSystem:准备拉取服务器Core补丁清单");
      ChangeDown(F_GetRemoteCorePatch);
    }
  });
}

// A failure here does not end the flow. Core and common lists are independent, so it reports the
// failure and goes on to the common list.
void PatchManager::GetRemoteCorePatch() {
  if (RemoteVersion.CoreResVersion < 1) {
    PatchHelper::ReporDownPatchFsmSuccess("RemoteCorePatch", "不需要下载");
    return ChangeDown(F_GetRemoteCommonPatch);
  }
  const std::string url = PatchHelper::ResWebUrl + PatchDefine::ListFile;
  CLog::Log(LogTAG::Patch, "RemoteCorePatch" + url);
  auto self = shared_from_this();
  Fetch(url, [this, self](bool ok, const std::string& body, const std::string& error) {
    if (!ok) {
      CLog::Log(LogTAG::Patch, "PatchSystem:" + error);
      PatchHelper::ReportDownPatchFsmFail("RemoteCorePatch", error);
      return ChangeDown(F_GetRemoteCommonPatch);
    }
    try {
      const std::string text =
          AppSetting::IsReleaseAB() ? BytesText(ByteArray(body.begin(), body.end()), true) : body;
      TempCorePatchManifest = ReadPatchList(text);
      // The text is kept for FinishDownload, which writes it to Temp after the files are complete.
      // On failure list and text are dropped together, so a leftover of one cannot be saved with
      // the other.
      TempCorePatchTxt = text;
    } catch (const std::exception& e) {
      TempCorePatchManifest = nullptr;
      TempCorePatchTxt.clear();
      PatchHelper::ReportDownPatchFsmFail("RemoteCorePatch", "解析RemoteCorePatch文件错误");
      CLog::Warning(std::string("PatchSystem:解析RemoteCorePatch文件发送错误") + e.what());
      return ChangeDown(F_GetRemoteCommonPatch);
    }
    PatchHelper::ReporDownPatchFsmSuccess("RemoteCorePatch", "下载成功");
    ChangeDown(F_DownPatchRes);
  });
}

// Works out which files of the new core list are still lacking and starts fetching them. A file is
// skipped when its MD5 is in the cache in force or in the Temp cache, or when the app ships it.
void PatchManager::DownPatchRes() {
  // Loaded again because it is missing after a V1 cover, which clears the Temp data. Files
  // recorded by an earlier, unfinished download are then not fetched twice.
  TempPatchCache = PatchCache::LoadCache(PatchDefine::Path_TempPatchCashe());
  std::vector<PatchElement> list;
  for (const auto& [name, e0] : TempCorePatchManifest->DicPatchInfo()) {
    if ((PatchCacheInForce && PatchCacheInForce->ContainsByMD5(e0)) || TempPatchCache->ContainsByMD5(e0)) continue;
    if (AppPatchManifest) {
      if (AppPatchManifest->ContainsByMD5(e0)) continue;
      const int v = AppPatchManifest->CheckVer(e0);
      if (v == 0 || v == 2) continue;
    }
    PatchElement e = e0;
    // The flag stands on the list, but GetAssetBundleInfo later answers from the cache entry
    // alone, so it is copied into the element before the element is cached.
    e.IsEncrypAB = TempCorePatchManifest->IsEncrypAB;
    list.push_back(std::move(e));
  }
  elementsBySerial_.clear();
  auto* d = DownloadManager::Instance();
  std::weak_ptr<PatchManager> weak = weak_from_this();
  subscription_ = std::make_unique<Subscription>();
  // The handlers hold weak pointers, so the subscription does not keep the manager alive. The
  // downloader also reports files it fetches for others; a serial that is not in the map is
  // ignored.
  subscription_->start = [weak](DownloadManager&, const DownloadStartEventArgs& e) {
    auto self = weak.lock();
    if (!self) return;
    auto it = self->elementsBySerial_.find(e.SerialId);
    if (it == self->elementsBySerial_.end()) return;
    CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载开始" + std::to_string(e.SerialId));
    PatchHelper::ReportDownStart(it->second.EName);
  };
  subscription_->success = [weak](DownloadManager&, const DownloadSuccessEventArgs& e) {
    if (auto self = weak.lock()) self->OnDownloadDone(e.SerialId, true, {});
  };
  subscription_->failure = [weak](DownloadManager&, const DownloadFailureEventArgs& e) {
    if (auto self = weak.lock()) self->OnDownloadDone(e.SerialId, false, e.ErrorMessage + e.DownloadUri);
  };
  d->DownloadStart.Add(subscription_->start);
  d->DownloadSuccess.Add(subscription_->success);
  d->DownloadFailure.Add(subscription_->failure);
  CLog::Log(LogTAG::Patch, "PatchSystem:下载文件总个数：" + std::to_string(list.size()));
  if (list.empty()) {
    PatchHelper::ReporDownPatchFsmSuccess("DownPatchRes", "不需要下载");
    // The list is saved even though nothing was fetched: its files are all at hand, so a cover can
    // adopt it.
    return FinishDownload(true);
  }
  // Set up here and not in StartDownloads, so a retry round keeps the totals and the files already
  // counted.
  DownInfo = std::make_shared<DownPatchInfo>();
  DownInfo->TotalCount = static_cast<int>(list.size());
  for (const auto& e : list) DownInfo->TotalSize += MiB(e.Size);
  PatchHelper::ReportDownSumCount(*DownInfo);
  StartDownloads(std::move(list));
}

// Starts one round, the first or a retry. The list is taken by value because a retry passes
// failedElements_, which is cleared below; by reference the round would lose its own input.
void PatchManager::StartDownloads(std::vector<PatchElement> list) {
  ++downloadRounds_;
  elementsBySerial_.clear();
  failedElements_.clear();
  std::error_code ec;
  std::filesystem::create_directories(PatchDefine::PrePatchAseetsPath(), ec);
  auto* d = DownloadManager::Instance();
  for (auto& e : list) {
    // The list was checked for plain names when it was read.
    const int id = d->AddDownload(PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName,
                                  PatchHelper::ResWebUrl + e.ObfuscatorName, -100, std::any{}, e.Size);
    elementsBySerial_[id] = std::move(e);
  }
}

namespace {

// The digest of a file, or none when it cannot be read. Runs on any thread.
// Taken through the bundle check, so that the cover's check of the same
// unchanged files does not read them again.
std::optional<std::string> FileDigest(const std::string& path) {
  return GameFramework::ShippedBundleCheck::TakeDigest(path);
}

// An unreadable file has no digest and counts as a mismatch. The comparison is exact, including
// upper and lower case.
bool DigestMatches(const PatchElement& e, const std::optional<std::string>& md5) {
  if (!md5) return false;
  CLog::Log(LogTAG::Patch, "FileName:[" + e.ObfuscatorName + "] 文件MS5=[" + *md5 + "]  清单里面的MD5[" + e.MD5 + "]");
  return *md5 == e.MD5;
}

}  // namespace

// Reads the file on the calling thread, unlike the check after a download, so a large file holds
// up the caller.
bool PatchManager::CheckFileMD5(const PatchElement& e) const {
  return DigestMatches(e, FileDigest(PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName));
}

void PatchManager::OnDownloadDone(int serialId, bool ok, const std::string& error) {
  auto it = elementsBySerial_.find(serialId);
  if (it == elementsBySerial_.end()) return;
  // Copied before the erase, which destroys the element the iterator refers to.
  PatchElement e = it->second;
  elementsBySerial_.erase(it);
  if (!ok) return OnFileChecked(serialId, e, false, error);
  // A large file's digest takes longer than a frame: the worker takes it.
  ++verifying_;
  std::weak_ptr<PatchManager> weak = weak_from_this();
  engine::BackgroundJobs::Instance().Run<std::optional<std::string>>(
      [path = PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName] { return FileDigest(path); },
      [weak, serialId, e](std::optional<std::string> md5) {
        auto self = weak.lock();
        if (!self || self->verifying_ == 0) return;
        --self->verifying_;
        bool verified = DigestMatches(e, md5);
        if (!verified) {
          // A file that is not what the list says is not kept; it counts as a failed download.
          CLog::Warning("PatchSystem:[" + e.EName + "]文件校验失败");
          std::error_code ec;
          std::filesystem::remove(PatchDefine::PrePatchAseetsPath() + e.ObfuscatorName, ec);
        }
        self->OnFileChecked(serialId, e, verified, {});
      });
}

// Good files, failed transfers and files with a wrong digest all end up here. The local shared_ptr
// is needed because the check for the end can run the flow to its finish, where a handler may
// release the manager.
void PatchManager::OnFileChecked(int serialId, const PatchElement& e, bool ok, const std::string& error) {
  auto self = shared_from_this();
  if (ok) {
    CLog::Log(LogTAG::Patch, "PatchSystem:Cache download file : " + e.EName + " : " + std::to_string(e.Version));
    TempPatchCache->CacheDownloadPatchFile(e);
    // Counted before ReportDownOver, so the message sent to the game includes this file.
    DownInfo->DownCount += 1;
    DownInfo->DownSize += MiB(e.Size);
    CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载成功事件" + std::to_string(elementsBySerial_.size()));
    PatchHelper::ReportDownOver(e.EName, *DownInfo);
    CheckDownloadsFinished();
  } else {
    CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载失败事件" + std::to_string(serialId) + error);
    // Must come before CheckDownloadsFinished, which reads this list to choose between a retry and
    // the end. The reference e stays valid when a retry clears the list, because the callers pass
    // a copy of their own.
    failedElements_.push_back(e);
    CheckDownloadsFinished();
    PatchHelper::ReportDownFail(e.EName);
  }
}

// Goes on once no transfer and no digest is outstanding. If files failed, another round fetches
// just those, up to three rounds in total: downloadRounds_ is 1 after the first, so failures in
// rounds 1 and 2 start another, and a failure in round 3 gives up.
void PatchManager::CheckDownloadsFinished() {
  if (!elementsBySerial_.empty() || verifying_ > 0) return;
  if (!failedElements_.empty()) {
    if (downloadRounds_ < 3) return StartDownloads(failedElements_);
    PatchHelper::ReportDownPatchFsmFail("DownPatchRes", "重试次数超过3次");
    return FinishDownload(false);
  }
  CLog::Log(LogTAG::Patch, "PatchSystem:DownPatch下载成完成");
  PatchHelper::ReporDownPatchFsmSuccess("DownPatchRes", "下载完成");
  FinishDownload(true);
}

// The list reaches Temp only after its files, so a Temp list found at the next start belongs to a
// finished download. After a failed download V2 still holds the list in memory, and CoverCorePatch
// refuses it because files are missing.
void PatchManager::FinishDownload(bool saveList) {
  if (saveList) SaveListFile(PatchDefine::Path_TempCoreMainfestFile(), TempCorePatchTxt);
  ChangeDown(F_GetRemoteCommonPatch);
}

void PatchManager::GetRemoteCommonPatch() {
  if (RemoteVersion.CommonResVersion < 1) return FinishPatch(ErrorCode::IgnorePatch);
  if (CommonMainfest && CommonMainfest->ResourceVersion >= RemoteVersion.CommonResVersion) {
    PatchHelper::ReporDownPatchFsmSuccess("RemoteCommonPatch", "不需要下载");
    CLog::Log(LogTAG::Patch, "PatchSystem:CommonPatch为空 或者版本比本地的小");
    return ChangeDown(F_DownPatchOver);
  }
  CLog::Log(LogTAG::Patch, "准备拉取服务器图库补丁清单");
  auto self = shared_from_this();
  // The common folder is used as the server names it, with no version number added as for the core
  // list. The body is also read as plain text, without deciphering.
  Fetch(PatchHelper::OssBaseUrl + RemoteVersion.CommonResURL + PatchDefine::ListFile,
        [this, self](bool ok, const std::string& body, const std::string& error) {
          if (!ok) {
            CLog::Log(LogTAG::Patch, "PatchSystem:" + error);
            return FinishPatch(ErrorCode::HttpError);
          }
          try {
            // Parsed before it is saved, so a list that cannot be read does not get into Temp.
            auto list = ReadPatchList(body);
            // Only the file is written and TempCommonMainfest is left alone, so the cover of a
            // later start adopts this list. If no common list is in force, it is used from memory
            // straight away.
            SaveListFile(PatchDefine::Path_TempCommonMainfestFile(), body);
            if (!CommonMainfest) {
              CLog::Log(LogTAG::Patch, "PatchSystem:当前公共库补丁清单为Null");
              if (!body.empty()) {
                CLog::Log(LogTAG::Patch, "PatchSystem:使用Temp目录的补丁清单");
                CommonMainfest = list;
              }
            }
          } catch (const std::exception& e) {
            CLog::Warning(std::string("PatchSystem:解析CommonPatch文件发送错误") + e.what());
            return FinishPatch(ErrorCode::CommonPatchReadException);
          }
          PatchHelper::ReporDownPatchFsmSuccess("RemoteCommonPatch", "下载完成");
          ChangeDown(F_DownPatchOver);
        });
}

// Ends the download flow with a code. The record is an activity_success whatever the code, so the
// outcome has to be read from its param.
void PatchManager::FinishPatch(ErrorCode code) {
  PatchHelper::ReporDownPatchFsmSuccess(std::string("CommonGameModule.Patch.") + StateName(State(downState_)),
                                        ErrorCodeName(code));
  // Stored before the state change, since DownOver runs inside it and reads the result.
  DownPatchResult = code;
  ChangeDown(F_DownPatchOver);
}

void PatchManager::DownOver() {
  auto self = shared_from_this();
  // Set directly and not through ChangeDown, as there is no further state to enter. CoverPatch and
  // the handler below then find the download machine at rest.
  downState_ = Idle;
  // Under V1 the result lies on disk for the next start, so the copies in memory can go. Under V2
  // they must stay, because the cover that follows works from them.
  if (process_ == PatchProcess::V1) {
    TempPatchCache = nullptr;
    TempCorePatchManifest = nullptr;
    TempCommonMainfest = nullptr;
    TempCorePatchTxt.clear();
    TempCommonPatchTxt.clear();
  }
  CLog::Log(LogTAG::Patch, "PatchSystem：静默下载完成");
  if (process_ != PatchProcess::V2) return;
  // Compares the numeric value, so the order of ErrorCode's members decides which results block
  // the cover; a new member has to be placed with that in mind.
  if (static_cast<int>(DownPatchResult) >= 2) {
    CLog::Warning(std::string("PatchSystem：资源下载发生错误,不进行V2后续流程：") + ErrorCodeName(DownPatchResult));
    // The cover will not run and so cannot report the end. Without this call a V2 game would wait
    // for an answer that does not come.
    if (PatchUpdateOverEventHandler) PatchUpdateOverEventHandler(0);
    return;
  }
  CLog::Log(LogTAG::Patch, "PatchSystem：资源流程采取V2，强制更新资源");
  CoverPatch();
}

// ---- bundle answers ---------------------------------------------------------

std::optional<std::string> PatchManager::AnswerSeed() const {
  // With a core list in force its seed is also given for common bundles.
  if (CorePatchManifest) return CorePatchManifest->RandomSeed();
  // Only a common list in force: its own seed.
  if (CommonMainfest) return CommonMainfest->RandomSeed();
  return std::nullopt;
}

// Callers must have checked that AppPatchManifest is set. The flag and the seed come from the
// app's list, not from a patch list.
BundleAssetInfo PatchManager::AppCopy(const std::string& name, const PatchElement& a) const {
  return BundleAssetInfo(name, AppSetting::ABStreamingAssetsPath() + a.ObfuscatorName, "", a.Version,
                         AppPatchManifest->IsEncrypAB, a.ObfuscatorName, AppPatchManifest->RandomSeed(), true);
}

// Looks in the core list, then the common list, then the app's own. A bundle the core list names
// is not looked up in the common list, even if its file is missing; the shipped copy serves then.
// A name found nowhere gets an answer with an empty path.
BundleAssetInfo PatchManager::GetAssetBundleInfo(const std::string& bundleName) {
  const std::string name = bundleName == AppSetting::MineGameName() ? bundleName : Lower(bundleName);
  CLog::Log(LogTAG::Patch, "GetAssetBundleInfo" + name);
  if (!AppPatchManifest) {
    CLog::Error("PatchSystem:APP本地资源清单为null");
    return BundleAssetInfo(name, "");
  }
  std::string warning = "PatchSystem：Not found element in patch manifest : ";
  if (const PatchElement* c = CorePatchManifest ? CorePatchManifest->Find(name) : nullptr) {
    if (const PatchElement* k = PatchCacheInForce ? PatchCacheInForce->Find(c->MD5) : nullptr) {
      const PatchElement* a = AppPatchManifest->Find(name);
      // The app wins only with a higher version: 5 shipped against 4 cached gives the shipped
      // copy, 5 against 5 the patched one. This covers an app update that overtakes the patches
      // left on the device.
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
    // The same MD5 means the same content, so the shipped file serves and no download is needed.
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
    // The file is not here yet, so the answer carries both the place to store it and the address
    // to fetch it from.
    return BundleAssetInfo(name, local, PatchHelper::OssBaseUrl + RemoteVersion.CommonResURL + m->ObfuscatorName,
                           m->Version, false, m->ObfuscatorName, AnswerSeed(), false);
  }
  if (const PatchElement* a = AppPatchManifest->Find(name)) return AppCopy(name, *a);
  CLog::Warning(warning + name);
  return BundleAssetInfo(name, "");
}

// Like GetAssetBundleInfo, but without the common list: a raw asset comes from the core patch or
// from the app. The name is looked up as given, not in lower case.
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

// Being named in a patch list is not enough: unless the app ships the bundle, its file must also
// be in the cache in force.
bool PatchManager::CheckHaveLocalAsset(const std::string& bundleName) {
  const std::string name = Lower(bundleName);
  if (AppPatchManifest && AppPatchManifest->ContainsByBundleName(name)) return true;
  const PatchElement* e = CorePatchManifest ? CorePatchManifest->Find(name) : nullptr;
  if (!e && CommonMainfest) e = CommonMainfest->Find(name);
  return e && PatchCacheInForce && PatchCacheInForce->ContainsByMD5(*e);
}

// Checks a stored file against the list that names it and, if it matches, records it in the cache
// in force. From then on GetAssetBundleInfo can answer with the local file instead of an address.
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

// Searches the core list before the common one, in the same order as CheckContentIntegrity, so the
// entry recorded is the one whose digest was checked. TryGetValue fills a separate element, so
// setting the flag on it leaves the list unchanged.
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
  // With no cache loaded, this first file starts one.
  if (!PatchCacheInForce) PatchCacheInForce = std::make_shared<PatchCache>(PatchDefine::Path_PatchCashe());
  PatchCacheInForce->CacheDownloadPatchFile(e);
}

}  // namespace CommonGameModule::Patch
