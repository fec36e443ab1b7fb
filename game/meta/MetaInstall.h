#pragma once
// Puts the meta features that are built on the start-up road: their saved
// records, their logic controls and the seams the lower libraries ask them by.

namespace Tolvane {

struct MetaInstall {
  static void Install();
};

}  // namespace Tolvane
