#pragma once
// The contract of every window of the debug overlay, and of the groups that
// hold them in a tree addressed by "/"-separated paths.

#include <memory>
#include <string>
#include <vector>

#include "framework/LogText.h"

namespace GameFramework {

class IDebuggerWindow {
 public:
  virtual ~IDebuggerWindow() = default;
  virtual void Initialize(const ArgList& args) = 0;
  virtual void Shutdown() = 0;
  virtual void OnEnter() = 0;
  virtual void OnLeave() = 0;
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void OnDraw() = 0;
};

class IDebuggerWindowGroup : public IDebuggerWindow {
 public:
  virtual int DebuggerWindowCount() const = 0;
  virtual int SelectedIndex() const = 0;
  virtual void SetSelectedIndex(int index) = 0;
  virtual IDebuggerWindow* SelectedWindow() const = 0;
  virtual const std::vector<std::string>& GetDebuggerWindowNames() const = 0;
  virtual IDebuggerWindow* GetDebuggerWindow(const std::string& path) const = 0;
  virtual void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window) = 0;
};

}  // namespace GameFramework
