#pragma once
// What the game needs of the home and navigation screens.

#include <any>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

class IHomeServices {
 public:
  virtual ~IHomeServices() = default;
  virtual bool NHomeMenuIsOpen() = 0;            // NHomeMenuUICtrl.isOpen
  virtual std::string GetHomeUINamespace() = 0;  // NHomeMenuUICtrl.GetHomeUINamespace
  // Opens one of the home's screens (loading, home, home menu) through the UI module.
  virtual void OpenHomeScreen(const std::string& nameSpace, const std::string& className,
                              const std::vector<std::any>& args) = 0;
  // NHomeMenuUICtrl.spuzzleUnlockLv, set by the configuration post-processing.
  virtual void SetSpuzzleUnlockLv(int lv) = 0;
};

GameFramework::Seam<IHomeServices>& HomeServices();

}  // namespace Tolvane
