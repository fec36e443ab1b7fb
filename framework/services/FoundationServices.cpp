#include "framework/services/FoundationServices.h"

#include <memory>

namespace GameFramework {

namespace {
// Before the foundation is installed: nothing is stored, no game is chosen.
struct Unset final : IFoundationServices {
  void UserDataPrefsOnInit() override {}
  void UserDataPrefsOnSave() override {}
  void DataManagerPoolSetAutoCreate(bool) override {}
  void DataManagerPoolOnInit() override {}
  void DataManagerPoolSaveData() override {}
  void DataManagerPoolOnRelease() override {}
  void AudioManagerInit() override {}
  void AudioManagerDestroy() override {}
  void ResetConfigReadJsonUtility() override {}
  bool IsLookVideo() override { return false; }
  bool IsReleaseVersion() override { return false; }
  std::string LoginUserID() override { return {}; }
  std::string MineAppName() override { return "-1"; }
  void SetMineAppName(const std::string&) override {}
  void SetOtherEngineGame(int, const std::string&) override {}
  int LocalLangLibrary() override { return 1; }   // ZH_CN
  int AppDefaultLangType() override { return 0; }  // ZH_CN
  void SetLocalLangLibrary(int, int) override {}
};
}  // namespace

Seam<IFoundationServices>& FoundationServices() {
  static Seam<IFoundationServices> s("FoundationServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (FoundationServices(), true);
}  // namespace

}  // namespace GameFramework
