#include "net/NetInstall.h"

#include <memory>

#include "framework/CLog.h"
#include "game/foundation/services/AccountServices.h"
#include "game/startup/LogicControlList.h"
#include "net/UserNetStart.h"
#include "net/base/NetSettings.h"
#include "net/gamedata/CloudSaves.h"
#include "net/login/LoginLogOff.h"
#include "net/queue/WebRequestTool.h"

namespace Tolvane {

void NetInstall::Install() {
  LogicControlList::SetControl("WebRequestTool",
                               [] { return static_cast<GameFramework::IControl*>(WebRequestTool::I()); });
  if (!GameFramework::NetSettings::Instance().online) {
    GameFramework::SaveLoginServices().Install(std::make_unique<GameFramework::NoLoginSaveServices>());
    GameFramework::CloudSaveServices().Install(std::make_unique<GameFramework::NoCloudSaveServices>());
    GameFramework::AccountLogOffServices().Install(std::make_unique<GameFramework::NoAccountLogOff>());
    GameFramework::CLog::Log(GameFramework::LogTAG::Login,
                             "Login:offline run (NoLoginSaveServices, NoCloudSaveServices): every save stays on this "
                             "device; --online logs in to the game server");
    return;
  }
  // The SDK's user services answer the save rules from the login flow.
  GameFramework::CloudSaveServices().Install(std::make_unique<GameFramework::CloudSaves>());
  GameFramework::AccountLogOffServices().Install(std::make_unique<CommonGameModule::Login::LoginLogOff>());
  LogicControlList::Entries().push_back(
      {"UserNetStart", {}, [] { return static_cast<GameFramework::IControl*>(UserNetStart::I()); }});
}

}  // namespace Tolvane
