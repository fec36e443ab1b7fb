#pragma once
// The debug overlay: one component for the whole app, kept across scenes. It
// is active in a test build from the start, and in a release build once the
// SDK grants test mode after the hidden gesture. Active, it draws either a
// small draggable frame-rate icon or the full window with the tab tree of
// debug windows, and updates the selected windows every frame.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debug/core/DebuggerManager.h"
#include "debug/core/FpsCounter.h"
#include "debug/gui/DebugGui.h"
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "framework/MsgDispatcher.h"

namespace GameFramework {

class ReporterWindow;

struct PendingDebuggerWindow {
  std::string path;
  std::shared_ptr<IDebuggerWindow> debuggerWindow;
  ArgList args;
};

// A component on the overlay's object that draws in the overlay's GUI pass
// (the cheat window).
class IOverlayGui {
 public:
  virtual ~IOverlayGui() = default;
  virtual void OnOverlayGUI() = 0;
};

class DebuggerSystem : public engine::Behaviour {
 public:
  DebuggerSystem();
  ~DebuggerSystem() override;

  static DebuggerSystem* I() { return s_Instance; }
  static GuiRect DefaultIconRect();
  static GuiRect DefaultWindowRect();
  static constexpr float DefaultWindowScale = 1;

  bool ActiveWindow() const { return m_Manager && m_Manager->ActiveWindow(); }
  void SetActiveWindow(bool on) {
    if (m_Manager) m_Manager->SetActiveWindow(on);
  }
  bool ShowFullWindow() const { return m_ShowFullWindow; }
  void SetShowFullWindow(bool on) { m_ShowFullWindow = on; }
  GuiRect IconRect;
  GuiRect WindowRect;
  float WindowScale() const { return m_WindowScale; }
  void SetWindowScale(float s) { m_WindowScale = s; }
  int ElementHeight() const { return 50; }
  DebuggerManager* Manager() { return m_Manager.get(); }
  ReporterWindow& LogViewer() { return *m_ConsoleWindow; }
  float CurrentFps() const { return m_FpsCounter.CurrentFps(); }

  void Initialize();
  void ResetLayout();
  void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window, const ArgList& args);
  bool UnregisterDebuggerWindow(const std::string& path);
  IDebuggerWindow* GetDebuggerWindow(const std::string& path);
  bool SelectDebuggerWindow(const std::string& path);
  // The overlay keeps no log list of its own.
  void GetRecentLogs(std::vector<std::string>&) {}
  void GetRecentLogs(std::vector<std::string>&, int) {}
  const std::vector<PendingDebuggerWindow>& PendingWindows() const { return m_PendingWindows; }

  void SetOverlayActive(bool on);
  // Whether a test build opens the overlay at its first start (true unless
  // the host says otherwise); a release build never does.
  static void SetTestBuildOpensAtStart(bool on) { s_TestBuildOpensAtStart = on; }
  static bool TestBuildOpensAtStart() { return s_TestBuildOpensAtStart; }
  // One GUI pass: the icon or the full window through Gui().
  void OnGUI();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnAppChangeTestMode(const ArgList& args);
  engine::Routine RequestOverlayByTestMode();
  void RegisterBuiltInWindows();
  void DrawFullWindow();
  void DrawIconWindow();
  void DrawWindowGroup(IDebuggerWindowGroup* group, bool root);
  void LogStatusPeriodically();

  static inline DebuggerSystem* s_Instance = nullptr;
  static inline bool s_InstanceCreated = false;
  static inline bool s_TestBuildOpensAtStart = true;

  bool m_Initialized = false;
  std::unique_ptr<DebuggerManager> m_Manager;
  GuiRect m_DragRect{0, 0, 3.4e38f, 30};
  float m_WindowScale = DefaultWindowScale;
  bool m_ShowFullWindow = false;
  std::shared_ptr<ReporterWindow> m_ConsoleWindow;
  FpsCounter m_FpsCounter{0.5f};
  std::string m_IconLabel = "0";
  bool m_BuiltInWindowsRegistered = false;
  bool m_FirstDraw = true;
  GuiRect m_FpsButtonRect;
  float m_StatusLogInterval = 120;
  float m_NextStatusLogTime = 0;
  std::vector<PendingDebuggerWindow> m_PendingWindows;
  MsgDispatcher::EventHandler m_TestModeHandler;
  bool m_Started = false;
};

}  // namespace GameFramework
