#pragma once
// The game patch: keeps the game's bundles up to date from the patch server.
// The core patch's files are downloaded whole and checked by MD5; only the
// common patch's list is fetched, its bundles come one by one on demand. New
// lists wait in "Temp/" until a cover adopts them; with a patch in force the
// manager answers the resources module's bundle questions.
//
// Two flows, each run once per manager: the cover (read the local state,
// adopt what an earlier download verified, hand over) and the download
// (version file, core list, core files in up to three rounds, common list).
// V1 runs the download in the background for a later start; V2 downloads
// first and covers at once. Each flow is a machine of the framework's state
// machines (PatchStates.h). Everything runs on the main thread, but for the
// downloaded files' digests, which a worker thread takes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/IFsm.h"
#include "net/patch/PatchCache.h"
#include "net/patch/PatchTypes.h"
#include "resources/IBundleServices.h"
#include "resources/PatchManifest.h"

namespace ZanthSDK {
enum class TeamType;
}

namespace CommonGameModule::Patch {

using GameFramework::PatchManifest;

// A patch list from the server or the patch folder. Throws when the text is
// no list, or when any entry's stored name is not a plain name: such a list
// is neither stored nor adopted.
std::shared_ptr<PatchManifest> ReadPatchList(const std::string& text);

class PatchManager : public GameFramework::IBundleServices, public std::enable_shared_from_this<PatchManager> {
 public:
  // The version file under the SDK's content folder of the team; the lists and
  // files under the SDK's content domain.
  static std::shared_ptr<PatchManager> Create(ZanthSDK::TeamType team, PatchProcess process);
  static std::shared_ptr<PatchManager> Create(const std::string& cdnBase, PatchProcess process);
  // cdnBase: base of the version file; ossBase: base of the lists and files.
  static std::shared_ptr<PatchManager> Create(const std::string& cdnBase, const std::string& ossBase,
                                              PatchProcess process);
  ~PatchManager() override;

  void CoverPatch();
  void StartBackDownPatch();
  bool CoverRunning() const;
  bool DownRunning() const;

  // The end of the module's work: 1 a patch list is in force, 0 nothing adopted.
  std::function<void(int code)> PatchUpdateOverEventHandler;
  // Raised by ExecuteUpdateStartEvent, for callers that announce an update.
  std::function<void(PatchManager& sender, const PatchUpdateStartEventArgs& args)> PatchUpdateStartEventHandler;
  void ExecuteUpdateStartEvent();
  // Ends both flows where they stand; neither can run again on this manager.
  void DestroyAllFsm();
  // Set in the hand-over while a patch is in force (the resources module's bundle services).
  std::function<void(std::shared_ptr<GameFramework::IBundleServices>)> InstallBundleServices;
  // Reloads the game's bundle manifest over the new answers; done(false) when it could not.
  std::function<void(std::function<void(bool)> done)> ReloadGameManifest;

  bool CheckContentIntegrity(const std::string& bundleName) override;
  GameFramework::BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) override;
  GameFramework::RawAssetInfo GetRawAssetInfo(const std::string& assetName) override;
  bool CheckHaveLocalAsset(const std::string& bundleName) override;
  void CacheDownloadPatchFile(const std::string& bundleName);

  PatchProcess Process() const { return process_; }
  AppVersionInfo RemoteVersion;
  std::shared_ptr<PatchCache> PatchCacheInForce;
  std::shared_ptr<PatchManifest> AppPatchManifest;
  std::shared_ptr<PatchManifest> CorePatchManifest;
  std::shared_ptr<PatchManifest> CommonMainfest;
  std::shared_ptr<PatchCache> TempPatchCache;
  std::shared_ptr<PatchManifest> TempCorePatchManifest;
  std::string TempCorePatchTxt;
  std::shared_ptr<PatchManifest> TempCommonMainfest;
  std::string TempCommonPatchTxt;
  ErrorCode CoverPatchResult = ErrorCode::None;
  ErrorCode DownPatchResult = ErrorCode::None;
  std::shared_ptr<DownPatchInfo> DownInfo;
  // How many download rounds the last core download used.
  int DownloadRounds() const { return downloadRounds_; }

  void ClearTmpData();

 // Called by the last state of each flow.
  void DownOver();
  void ExecuteUpdateOver(int code);

 private:
  friend class F_DownPatchRes;
  friend class FsmBase;
  explicit PatchManager(PatchProcess process);
  // Builds the two machines (the states of each depend on the process).
  void InitPatchFsm();
  static bool HasPatchFolder();
  // The machine of this manager by its name; null once it was destroyed.
  GameFramework::IFsm<PatchManager>* Machine(const std::string& name) const;
  void DestroyMachine(std::string& name);
  void ForgetMachine(const std::string& name);
  GameFramework::BundleAssetInfo AppCopy(const std::string& name, const PatchElement& a) const;
  std::optional<std::string> AnswerSeed() const;

  PatchProcess process_;
  // The machines' names: the fixed ones, but for a manager made while another
  // one's machines still stand (they would clash); empty once destroyed.
  std::string coverPatchFsm, downPatchFsm;
  int downloadRounds_ = 0;
};

}  // namespace CommonGameModule::Patch
