#pragma once
// Puts the network layer's parts on the start-up road: the picture queue
// joins the logic controls.

namespace Tolvane {

class NetInstall {
 public:
  static void Install();
};

}  // namespace Tolvane
