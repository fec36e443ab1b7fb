#pragma once
// The eight states of the patch flows. The cover machine reads the local
// patch state, adopts newer downloaded lists and hands the game over; the
// download machine fetches the version file, the core list and its files and
// the common list. All work happens on entry or in the answers of the
// requests and downloads a state issued.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/download/DownloadManager.h"
#include "net/patch/FsmBase.h"

namespace CommonGameModule::Patch {

using GameFramework::DownloadFailureEventArgs;
using GameFramework::DownloadManager;
using GameFramework::DownloadStartEventArgs;
using GameFramework::DownloadSuccessEventArgs;

class F_ReadLocalPatchInfo final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;

 private:
  void RequestAppPatchManifest();
  void OnAppPatchManifest(bool ok, const std::string& body);
  void ReadSandboxCommonManifest();
  void ReadTempCoreManifest();
  void ReadTempCommonManifest();
  // A missing or unreadable app list: the cover hands over with nothing; the
  // download machine, which has no hand-over, ends with the code.
  void Failed(ErrorCode code);
};

class F_CoverPatchInfo final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;

 private:
  bool CoverCorePatch();
  bool CoverCommonPatch();
  void RemoveUnusedCacheFiles();
  // The patched copies in force are checked as the shipped bundles are.
  void CheckPatchedCopies();
};

class F_EnterGame final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;
};

class F_RemoteVersion final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;

 private:
  void OnRemoteVersion(bool ok, const std::string& body, const std::string& error);
  void ChooseNextAfterVersion();
};

class F_GetRemoteCorePatch final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;

 private:
  void OnCorePatchList(bool ok, const std::string& body, const std::string& error);
};

class F_DownPatchRes final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;

  static constexpr double kBytesPerMiB = 1048576.0;
  // How many rounds this run's download used.
  int DownloadRounds() const { return downloadRounds; }

 private:
  std::vector<PatchElement> CollectDownloadList() const;
  void StartDownloads(std::vector<PatchElement> list);
  void OnDownloadStart(const DownloadStartEventArgs& args);
  void OnDownloadSuccess(const DownloadSuccessEventArgs& args);
  void OnDownloadFailure(const DownloadFailureEventArgs& args);
  // A download's end once its digest was checked (the digest is taken on a worker thread).
  void VerifyAndCache(int serialId, const PatchElement& e, const std::optional<std::string>& md5);
  void CacheToTemp(const PatchElement& e);
  // A file to try again in the next round.
  void Failed(const PatchElement& e);
  void CheckDownloadsFinished();
  void FinishDownload(bool saveList);
  void Unsubscribe(bool dropOpenDownloads);

  std::map<int, PatchElement> elementsBySerial;
  std::vector<PatchElement> failedElements;
  std::shared_ptr<DownPatchInfo> downPatchInfo;
  int downloadRounds = 0;
  int verifying_ = 0;  // downloads whose digest is being taken
  DownloadManager::Handler<DownloadStartEventArgs> start_;
  DownloadManager::Handler<DownloadSuccessEventArgs> success_;
  DownloadManager::Handler<DownloadFailureEventArgs> failure_;
  bool subscribed_ = false;
};

class F_GetRemoteCommonPatch final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;

 private:
  void RequestCommonPatchList();
  void OnCommonPatchList(bool ok, const std::string& body, const std::string& error);
};

class F_DownPatchOver final : public FsmBase {
 public:
  void OnEnter(Fsm* fsm) override;
};

}  // namespace CommonGameModule::Patch
