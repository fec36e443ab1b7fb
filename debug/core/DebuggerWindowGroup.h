#pragma once
// One level of the overlay's window tree: named windows (and sub-groups) in
// registration order, one of them selected.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "debug/core/IDebuggerWindow.h"

namespace GameFramework {

class DebuggerWindowGroup final : public IDebuggerWindowGroup {
 public:
  int DebuggerWindowCount() const override { return static_cast<int>(m_DebuggerWindows.size()); }
  int SelectedIndex() const override { return m_SelectedIndex; }
  void SetSelectedIndex(int index) override { m_SelectedIndex = index; }
  IDebuggerWindow* SelectedWindow() const override;
  const std::vector<std::string>& GetDebuggerWindowNames() const override { return m_DebuggerWindowNames; }
  IDebuggerWindow* GetDebuggerWindow(const std::string& path) const override;
  void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window) override;
  bool SelectDebuggerWindow(const std::string& path);
  bool UnregisterDebuggerWindow(const std::string& path);

  void Initialize(const ArgList&) override {}
  void Shutdown() override;
  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDraw() override {}

 private:
  int IndexOf(const std::string& name) const;
  void RefreshNames();
  // The sub-group of that name; null when missing; an invalid-path error when
  // the name holds a plain window.
  DebuggerWindowGroup* ChildGroup(const std::string& name) const;

  std::vector<std::pair<std::string, std::shared_ptr<IDebuggerWindow>>> m_DebuggerWindows;
  int m_SelectedIndex = 0;
  std::vector<std::string> m_DebuggerWindowNames;
};

}  // namespace GameFramework
