/*
 * Forwards the core's utility calls to the static settings, the game path object, the converter
 * and the input manager, and holds no state itself. InstallUtilServices gives CoreServices a fresh
 * instance.
 */
#include "framework/services/UtilServices.h"

#include "framework/services/CoreServices.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/GamePath.h"
#include "framework/input/InputManager.h"
#include "framework/text/Utility.h"

namespace GameFramework {

bool UtilServices::UseNewRes() { return AppSetting::UseNewRes(); }
bool UtilServices::IsGameColletion() { return AppSetting::IsGameColletion(); }
// The bool from AppSetting is dropped: a refused name leaves the earlier one in place, which a
// caller here can only see by reading MineGameName() back.
void UtilServices::SetMineGameName(const std::string& name) { AppSetting::SetMineGameName(name); }
std::string UtilServices::MineGameName() { return AppSetting::MineGameName(); }
std::string UtilServices::MineGameModelName() { return AppSetting::mineGameModelName; }
void UtilServices::FindMineGamePath() { GamePath::Instance().FindMineGamePath(); }
void UtilServices::SetScreenDpi(float dpi) { Utility::Converter::SetScreenDpi(dpi); }
void UtilServices::ShutdownInput() { InputManager::Shutdown(); }

void InstallUtilServices() { CoreServices::InstallUtil(std::make_unique<UtilServices>()); }

}  // namespace GameFramework
