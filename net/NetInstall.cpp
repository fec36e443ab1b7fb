/*
 * Chooses, from the online setting, which services answer for login, cloud saves and account
 * log-off, and registers the network controls with the start-up list. The picture queue is set up
 * in both modes. An offline run installs answers that do nothing over the network and returns
 * early, so UserNetStart never enters the list and no login is started from there.
 */
#include "net/NetInstall.h"

#include <memory>

#include "framework/CLog.h"
#include "game/foundation/services/AccountServices.h"
#include "game/foundation/services/PictureQueueServices.h"
#include "game/startup/LogicControlList.h"
#include "net/UserNetStart.h"
#include "net/base/NetSettings.h"
#include "net/gamedata/CloudSaves.h"
#include "net/login/LoginLogOff.h"
#include "net/queue/WebRequestTool.h"

namespace Tolvane {

namespace {
// The game's picture requests go to the queue control.
class PictureQueueAnswer final : public IPictureQueueServices {
 public:
  void EequeueWebRequestData(const std::string& url, PictureDone done, std::any userData) override {
    WebRequestTool::I()->EequeueWebRequestData(url, std::move(done), std::move(userData));
  }
};
}  // namespace

void NetInstall::Install() {
  // The list gets a function instead of the control itself, so this line does not call
  // WebRequestTool::I().
  LogicControlList::SetControl("WebRequestTool",
                               [] { return static_cast<GameFramework::IControl*>(WebRequestTool::I()); });
  PictureQueueServices().Install(std::make_unique<PictureQueueAnswer>());
  // The setting is read once, here, so it must be final before Install runs; changing it later
  // does not swap the services.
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
  // This appends rather than replaces, so each online call of Install adds another entry.
  LogicControlList::Entries().push_back(
      {"UserNetStart", {}, [] { return static_cast<GameFramework::IControl*>(UserNetStart::I()); }});
}

}  // namespace Tolvane
