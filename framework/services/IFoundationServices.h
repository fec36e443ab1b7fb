#pragma once
// What the framework core calls in the game foundation: stored preferences,
// the data-manager pool, audio, global data. The foundation installs its
// implementation at start-up; until then these do the least: nothing, or the
// stated defaults.

#include <string>

namespace GameFramework {

class IFoundationServices {
 public:
  virtual ~IFoundationServices() = default;
  // UserDataPrefs
  virtual void UserDataPrefsOnInit() {}
  virtual void UserDataPrefsOnSave() {}
  // DataManagerPool
  virtual void DataManagerPoolSetAutoCreate(bool on) {}
  virtual void DataManagerPoolOnInit() {}
  virtual void DataManagerPoolSaveData() {}
  virtual void DataManagerPoolOnRelease() {}
  // AudioManager
  virtual void AudioManagerInit() {}
  virtual void AudioManagerDestroy() {}
  // ConfigRead.IsUserJsonUtility = false
  virtual void ResetConfigReadJsonUtility() {}
  // GlobalData
  virtual bool IsLookVideo() { return false; }
  virtual bool IsReleaseVersion() { return false; }
  virtual std::string MineAppName() { return mineAppName_; }
  virtual void SetMineAppName(const std::string& name) { mineAppName_ = name; }
  virtual void SetOtherEngineGame(int engineType, const std::string& gameName) {}
  virtual int LocalLangLibrary() { return langLibrary_; }
  virtual int AppDefaultLangType() { return defaultLang_; }
  // The start-up entry's language library and default language.
  virtual void SetLocalLangLibrary(int library, int defaultLang) {
    langLibrary_ = library;
    defaultLang_ = defaultLang;
  }

 private:
  std::string mineAppName_ = "-1";
  int langLibrary_ = 1;  // ZH_CN
  int defaultLang_ = 0;  // ZH_CN
};

}  // namespace GameFramework
