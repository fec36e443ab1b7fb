#pragma once
// The overlay's "GM" window: named test functions that other code registers
// at run time, run with the text typed into its field.

#include <memory>
#include <string>
#include <vector>

#include "debug/core/ScrollableDebuggerWindowBase.h"
#include "framework/Delegate.h"

namespace Tolvane {

using DebugFunction = GameFramework::Delegate<void(const std::string&)>;

struct DebugCostomControlData {
  std::string functionName;
  DebugFunction functionCallBack;
};

class DebugCostomControl final : public GameFramework::ScrollableDebuggerWindowBase {
 public:
  static constexpr const char* kWindowName = "GM";

  // Registers a test function; nothing without the overlay. The same callback
  // twice logs an error and keeps the first.
  static void AddFunction(const std::string& name, const DebugFunction& callback);
  static void SetFunName(const DebugFunction& callback, const std::string& name);

  static bool IsInit() { return s_isInit; }
  static const std::string& InputText();
  static const std::vector<DebugCostomControlData>& Functions() { return s_functionList; }

 protected:
  void DrawWindowContent() override;

 public:
  // The game's exit: the functions and the window go until the next AddFunction.
  static void OnExitGame(const GameFramework::ArgList& args);

 private:

  static inline std::shared_ptr<DebugCostomControl> s_window;
  static inline bool s_isInit = false;
  static inline std::vector<DebugCostomControlData> s_functionList;
  engine::Vector2 scrollPos{0, 0};
};

}  // namespace Tolvane
