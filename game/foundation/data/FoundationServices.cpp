/*
 * Forwards the framework's service calls to the foundation's statics and to the one
 * DataManagerPool, holding no state of its own. InstallFoundationServices hands the object to the
 * framework and registers the foundation's data managers. It has to run before the pool's OnInit,
 * which creates managers from the registered types.
 */
#include "game/foundation/data/FoundationServices.h"

#include <memory>
#include <string>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/foundation/data/UserDataPrefs.h"

namespace Tolvane {

using GameFramework::DataManagerPool;
using GameFramework::GlobalData;

void FoundationServices::UserDataPrefsOnInit() { GameFramework::UserDataPrefs::OnInit(); }
void FoundationServices::UserDataPrefsOnSave() { GameFramework::UserDataPrefs::OnSave(); }
// OnInit reads this switch, so it must be set before DataManagerPoolOnInit to have an effect.
void FoundationServices::DataManagerPoolSetAutoCreate(bool on) { DataManagerPool::Instance().autoRegister = on; }
void FoundationServices::DataManagerPoolOnInit() { DataManagerPool::Instance().OnInit(); }
void FoundationServices::DataManagerPoolSaveData() { DataManagerPool::Instance().SaveData(); }
void FoundationServices::DataManagerPoolOnRelease() { DataManagerPool::Instance().OnRelease(); }
void FoundationServices::ResetConfigReadJsonUtility() { GameFramework::ConfigRead::IsUserJsonUtility = false; }
bool FoundationServices::IsLookVideo() { return GlobalData::IsLookVideo; }
bool FoundationServices::IsReleaseVersion() { return GlobalData::IsReleaseVersion(); }
std::string FoundationServices::LoginUserID() { return GlobalData::LoginUserID(); }
std::string FoundationServices::MineAppName() { return GlobalData::MineAppName; }
void FoundationServices::SetMineAppName(const std::string& name) { GlobalData::MineAppName = name; }
void FoundationServices::SetOtherEngineGame(int engineType, const std::string& gameName) {
  GlobalData::EngineType = engineType;
  GlobalData::GameName = gameName;
}
int FoundationServices::LocalLangLibrary() { return GlobalData::localELangLibrary; }
int FoundationServices::AppDefaultLangType() { return static_cast<int>(GlobalData::appDefaultLangType); }

void FoundationServices::SetLocalLangLibrary(int library, int defaultLang) {
  // The library is stored before the language is checked, so an unknown language still changes the
  // library and keeps only the earlier default language.
  GlobalData::localELangLibrary = library;
  // The number is checked before the cast, so appDefaultLangType is not given a value outside the
  // known languages.
  if (GameFramework::IsValidLang(defaultLang)) {
    GlobalData::appDefaultLangType = static_cast<GameFramework::ELangType>(defaultLang);
  } else {
    GameFramework::CLog::Error("GlobalData: unknown default language " + std::to_string(defaultLang) + "; kept " +
                               std::to_string(static_cast<int>(GlobalData::appDefaultLangType)));
  }
}

void InstallFoundationServices(std::unique_ptr<FoundationServices> services) {
  // A null argument means the plain foundation, whose audio calls do nothing; a subclass passed in
  // is installed as it is.
  if (!services) services = std::make_unique<FoundationServices>();
  GameFramework::FoundationServices().Install(std::move(services));
  RegisterLegacyDataManagers();
}

}  // namespace Tolvane
