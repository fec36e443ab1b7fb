#pragma once
// What the game asks of the tester's debug overlay: its named test functions.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class IDebugServices {
 public:
  virtual ~IDebugServices() = default;
  virtual void AddDebugFunction(const std::string& name, std::function<void(const std::string&)> fn) = 0;
  // The overlay's object: whether it exists, whether it is shown, and showing
  // or hiding it (hidden, it neither draws nor updates; its state stays).
  virtual bool OverlayExists() = 0;
  virtual bool OverlayShown() = 0;
  virtual void ShowOverlay(bool show) = 0;
};

// No debug overlay: a test function has nowhere to be listed, which the log says.
class NoDebugOverlay : public IDebugServices {
 public:
  void AddDebugFunction(const std::string& name, std::function<void(const std::string&)> fn) override;
  bool OverlayExists() override { return false; }
  bool OverlayShown() override { return false; }
  void ShowOverlay(bool) override {}
};

GameFramework::Seam<IDebugServices>& DebugServices();

}  // namespace Tolvane
