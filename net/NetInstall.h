#pragma once
// Puts the network layer's parts on the start-up road: the picture queue
// joins the logic controls; an online run adds the login and the cloud
// saves, an offline one keeps every save on the device.

namespace Tolvane {

class NetInstall {
 public:
  static void Install();
};

}  // namespace Tolvane
