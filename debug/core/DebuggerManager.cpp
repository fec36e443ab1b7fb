/*
 * Checks and forwards window registrations to the tree, and passes updates on only while the
 * overlay is active.
 */
#include "debug/core/DebuggerManager.h"

#include "framework/base/GameFrameworkException.h"

namespace GameFramework {

void DebuggerManager::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window,
                                             const ArgList& args) {
  if (path.empty()) throw GameFrameworkException("Path is invalid.");
  if (!window) throw GameFrameworkException("Debugger window is invalid.");
  // The pointer is kept because the window is moved into the tree next; if the tree throws,
  // Initialize is not reached.
  IDebuggerWindow* w = window.get();
  m_Root.RegisterDebuggerWindow(path, std::move(window));
  w->Initialize(args);
}

void DebuggerManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (!m_ActiveWindow) return;
  m_Root.OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerManager::Shutdown() {
  m_ActiveWindow = false;
  m_Root.Shutdown();
}

}  // namespace GameFramework
