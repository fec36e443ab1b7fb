#pragma once
// A compact log console for the overlay: the main thread's log lines in a
// bounded queue of pooled nodes, counted and filtered by type, with the
// selected line's stack trace and a copy button. Its switches persist under
// "Debugger.Console.*".

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "debug/console/LogNode.h"
#include "debug/core/IDebuggerWindow.h"
#include "debug/gui/DebugGui.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace GameFramework {

class ConsoleWindow final : public IDebuggerWindow {
 public:
  ~ConsoleWindow() override;
  void Initialize(const ArgList& args) override;
  void Shutdown() override;
  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDraw() override;

  int MaxLine() const { return m_MaxLine; }
  void SetMaxLine(int n) { m_MaxLine = n; }
  bool LockScroll = true;
  bool InfoFilter = true, WarningFilter = true, ErrorFilter = true, FatalFilter = true;
  engine::Color32 InfoColor{255, 255, 255, 255}, WarningColor{255, 235, 4, 255}, ErrorColor{255, 0, 0, 255},
      FatalColor{178, 51, 51, 255};
  int InfoCount() const { return m_InfoCount; }
  int WarningCount() const { return m_WarningCount; }
  int ErrorCount() const { return m_ErrorCount; }
  int FatalCount() const { return m_FatalCount; }

  void RefreshCount();
  void GetRecentLogs(std::vector<const LogNode*>* results) const;
  void GetRecentLogs(std::vector<const LogNode*>* results, int count) const;
  // The text a node is listed with.
  std::string LineText(const LogNode& node) const;
  const LogNode* SelectedNode() const { return m_SelectedNode; }
  size_t NodeCount() const { return m_LogNodes.size(); }
  // The capture (the main-thread log callback).
  void OnLogMessage(const std::string& message, const std::string& stack, engine::LogType type);

 private:
  void Clear();
  void UpdatePress();
  float DragOffsetY() const;
  engine::Color32 TypeColor(engine::LogType type) const;

  std::deque<std::unique_ptr<LogNode>> m_LogNodes;
  engine::Vector2 m_LogScrollPosition{0, 0}, m_StackScrollPosition{0, 0};
  int m_InfoCount = 0, m_WarningCount = 0, m_ErrorCount = 0, m_FatalCount = 0;
  const LogNode* m_SelectedNode = nullptr;
  bool m_LastLockScroll = true, m_LastInfoFilter = true, m_LastWarningFilter = true, m_LastErrorFilter = true,
       m_LastFatalFilter = true;
  float ElementHeight = 50;
  int m_MaxLine = 100;
  GuiRect logRect, logStackSRect;
  float oldDrag = 0, oldDragStack = 0;
  engine::Vector2 downPos{0, 0};
  int m_ListenerId = 0;
};

}  // namespace GameFramework
