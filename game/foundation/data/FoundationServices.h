#pragma once
// The foundation's answers to the framework core's calls (stored settings,
// the data-manager pool, the table reader's switch, global data). The
// start-up installs it once; subclasses add what later layers own (audio).

#include <memory>
#include <string>

#include "framework/services/FoundationServices.h"

namespace Tolvane {

class FoundationServices : public GameFramework::IFoundationServices {
 public:
  void UserDataPrefsOnInit() override;
  void UserDataPrefsOnSave() override;
  void DataManagerPoolSetAutoCreate(bool on) override;
  void DataManagerPoolOnInit() override;
  void DataManagerPoolSaveData() override;
  void DataManagerPoolOnRelease() override;
  // The foundation alone plays no sound; the start-up road's subclass runs the audio manager.
  void AudioManagerInit() override {}
  void AudioManagerDestroy() override {}
  void ResetConfigReadJsonUtility() override;
  bool IsLookVideo() override;
  bool IsReleaseVersion() override;
  std::string LoginUserID() override;
  std::string MineAppName() override;
  void SetMineAppName(const std::string& name) override;
  void SetOtherEngineGame(int engineType, const std::string& gameName) override;
  int LocalLangLibrary() override;
  int AppDefaultLangType() override;
  void SetLocalLangLibrary(int library, int defaultLang) override;
};

// Installs FoundationServices (or the given subclass) into the framework and
// registers the foundation's own data managers.
void InstallFoundationServices(std::unique_ptr<FoundationServices> services = nullptr);

}  // namespace Tolvane
