#include "net/NetInstall.h"

#include "game/startup/LogicControlList.h"
#include "net/queue/WebRequestTool.h"

namespace Tolvane {

void NetInstall::Install() {
  LogicControlList::SetControl("WebRequestTool",
                               [] { return static_cast<GameFramework::IControl*>(WebRequestTool::I()); });
}

}  // namespace Tolvane
