#pragma once
// The overlay's window tree and whether the overlay is active.

#include <memory>
#include <string>

#include "debug/core/DebuggerWindowGroup.h"

namespace GameFramework {

class DebuggerManager {
 public:
  DebuggerWindowGroup& DebuggerWindowRoot() { return m_Root; }
  bool ActiveWindow() const { return m_ActiveWindow; }
  void SetActiveWindow(bool on) { m_ActiveWindow = on; }

  // Throws GameFrameworkException for an empty path, a missing window or a
  // taken path; the window is initialised once it is in the tree.
  void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window, const ArgList& args);
  bool UnregisterDebuggerWindow(const std::string& path) { return m_Root.UnregisterDebuggerWindow(path); }
  IDebuggerWindow* GetDebuggerWindow(const std::string& path) const { return m_Root.GetDebuggerWindow(path); }
  bool SelectDebuggerWindow(const std::string& path) { return m_Root.SelectDebuggerWindow(path); }
  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown();

 private:
  DebuggerWindowGroup m_Root;
  bool m_ActiveWindow = false;
};

}  // namespace GameFramework
