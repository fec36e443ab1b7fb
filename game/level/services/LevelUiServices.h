#pragma once
// What level control asks of the UI module: screens by class name, the
// one-line tips, and whether a screen is open.

#include <any>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

class ILevelUiServices {
 public:
  virtual ~ILevelUiServices() = default;
  virtual void Open(const std::string& nameSpace, const std::string& className, const std::vector<std::any>& args) = 0;
  virtual bool IsOpen(const std::string& className) = 0;
  virtual void CloseAllNow() = 0;
  // The open screen of that class closes itself (CloseSelf); nothing when closed.
  virtual void Close(const std::string& className) = 0;
  // UtilityHelper.ShowTips
  virtual void ShowTips(const std::string& text) = 0;
};

// No window: screens are remembered as open until CloseAllNow, tips are logged.
class HeadlessLevelUi : public ILevelUiServices {
 public:
  void Open(const std::string& nameSpace, const std::string& className, const std::vector<std::any>& args) override;
  bool IsOpen(const std::string& className) override;
  void CloseAllNow() override { open.clear(); }
  void Close(const std::string& className) override;
  void ShowTips(const std::string& text) override;
  std::vector<std::string> open;
  std::vector<std::string> tips;
};

GameFramework::Seam<ILevelUiServices>& LevelUiServices();

}  // namespace Tolvane
