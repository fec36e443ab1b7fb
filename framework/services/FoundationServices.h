#pragma once
// What the framework core needs of the game foundation: stored preferences,
// the data-manager pool, audio, global data. The foundation installs its
// implementation on the start-up road.

#include <string>

#include "framework/services/Seam.h"

namespace GameFramework {

class IFoundationServices {
 public:
  virtual ~IFoundationServices() = default;
  // UserDataPrefs
  virtual void UserDataPrefsOnInit() = 0;
  virtual void UserDataPrefsOnSave() = 0;
  // DataManagerPool
  virtual void DataManagerPoolSetAutoCreate(bool on) = 0;
  virtual void DataManagerPoolOnInit() = 0;
  virtual void DataManagerPoolSaveData() = 0;
  virtual void DataManagerPoolOnRelease() = 0;
  // AudioManager
  virtual void AudioManagerInit() = 0;
  virtual void AudioManagerDestroy() = 0;
  // ConfigRead.IsUserJsonUtility = false
  virtual void ResetConfigReadJsonUtility() = 0;
  // GlobalData
  virtual bool IsLookVideo() = 0;
  virtual bool IsReleaseVersion() = 0;
  // The logged-in user's id (empty while nobody is logged in).
  virtual std::string LoginUserID() = 0;
  virtual std::string MineAppName() = 0;
  virtual void SetMineAppName(const std::string& name) = 0;
  virtual void SetOtherEngineGame(int engineType, const std::string& gameName) = 0;
  virtual int LocalLangLibrary() = 0;
  virtual int AppDefaultLangType() = 0;
  // The start-up entry's language library and default language.
  virtual void SetLocalLangLibrary(int library, int defaultLang) = 0;
};

Seam<IFoundationServices>& FoundationServices();

}  // namespace GameFramework
