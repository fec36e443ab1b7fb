#pragma once
// The overlay's log tab "游戏日志": every message of the threaded log callback,
// from any thread, waits in a pending list under a lock; on the main thread
// it becomes an entry with a frame sample, distinct messages collapse into
// one entry with a repeat count, and a touch-friendly list with filters, a
// details pane, a graph and "Save logs" shows them. The viewer clears itself
// when its memory estimate passes 20 MB.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "debug/core/ScrollableDebuggerWindowBase.h"
#include "debug/gui/OverlayPointer.h"
#include "debug/reporter/MultiKeyDictionary.h"
#include "debug/reporter/ReporterLog.h"

namespace GameFramework {

class ReporterWindow final : public ScrollableDebuggerWindowBase {
 public:
  // The pending list keeps at most this many messages; older ones are dropped.
  static constexpr size_t kMaxPending = 10000;

  ReporterWindow();
  ~ReporterWindow() override;

  void Initialize(const ArgList& args) override;
  void Initialize();
  void Shutdown() override;
  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // The threaded log callback (any thread).
  void QueueThreadedLog(const std::string& condition, const std::string& stacktrace, engine::LogType type);
  // Moves the pending messages into the lists (OnUpdate does it each frame).
  void DrainPending();
  void AddLogEntry(const std::string& condition, const std::string& stacktrace, engine::LogType type);
  void ClearAllLogs();
  void RebuildVisibleLogs();
  // Writes "logs.txt" in the persistent data folder; false when it failed.
  bool SaveLogsToFile();
  std::string LogFilePath() const;
  // The clipboard text for the selection (secrets masked).
  std::string CopyText() const;
  void Select(const Log* log) { selectedLog = log; }
  float TotalMemUsage() const { return logsMemUsage + graphMemUsage; }
  size_t PendingCount();

  const std::vector<std::unique_ptr<Log>>& Logs() const { return logs; }
  const std::vector<Log*>& CollapsedLogs() const { return collapsedLogs; }
  const std::vector<Log*>& CurrentLog() const { return currentLog; }
  const std::vector<Sample>& Samples() const { return samples; }
  size_t CachedStringCount() const { return cachedString.size(); }

  // Flags and counters the toolbar, the icon and the stored settings use.
  bool show = false, collapse = false, clearOnNewSceneLoaded = false, showTime = false, showScene = false,
       showMemory = false, showFps = false, showGraph = false, showLog = true, showWarning = true, showError = true;
  int numOfLogs = 0, numOfLogsWarning = 0, numOfLogsError = 0;
  int numOfCollapsedLogs = 0, numOfCollapsedLogsWarning = 0, numOfCollapsedLogsError = 0;
  bool showClearOnNewSceneLoadedButton = true, showTimeButton = true, showSceneButton = true, showMemButton = true,
       showFpsButton = true, showSearchText = true, showCopyButton = true, showSaveButton = true;
  float logsMemUsage = 0, graphMemUsage = 0, gcTotalMemory = 0;
  float fps = 0;
  std::string fpsText;
  ReporterView currentView = ReporterView::Logs;
  std::string filterText;
  std::string currentScene;
  float size = 21.5f;
  float maxSize = 20;
  float scale = 1;
  float graphSize = 4;
  bool Initialized = false;

  // The looks of the viewer's parts, built from the unit at Initialize: bars
  // and switched-on buttons, the list's ground, even, odd and selected rows,
  // the details' wrapped text.
  struct Styles {
    GuiStyle barStyle, buttonActiveStyle, nonStyle, lowerLeftFontStyle, backStyle, evenLogStyle, oddLogStyle,
        logButtonStyle, selectedLogStyle, selectedLogFontStyle, stackLabelStyle;
  };
  const Styles& styles() const { return styles_; }
  // The picture of a log type (the error group shares the error one).
  static const char* TypeIcon(engine::LogType type);

 protected:
  void DrawWindowContent() override { OnGUIDraw(); }

 private:
  void OnGUIDraw();
  void DrawToolbar();
  void DrawLogs();
  void DrawStack();
  void DrawSampleGraph();
  // The press began inside the area and the pointer is dragged: the drag in
  // unscaled units (zero otherwise).
  engine::Vector2 DragIn(const GuiRect& area) const;
  // A row extra or a details item: a picture and its text.
  void IconLabel(const char* image, const std::string& text) const;
  void AddFrameSample();
  const std::string* Intern(const std::string& text, float& cost);
  bool Passes(const Log& log, const std::string& lowerFilter) const;
  void UpdateStartIndex();
  void ClampScroll();
  void CountNew(engine::LogType type, int& logC, int& warnC, int& errC);
  void ReadSettings();
  void WriteSettings();
  void InitializeStyles();
  // A toolbar switch's look: on, or off (the error switch has its own).
  const GuiStyle& SwitchStyle(bool on, const GuiStyle& off) const { return on ? styles_.buttonActiveStyle : off; }

  struct PendingLog {
    std::string condition, stacktrace;
    engine::LogType type;
  };

  std::vector<Sample> samples;
  std::vector<std::unique_ptr<Log>> logs;
  std::vector<Log*> collapsedLogs;
  std::vector<Log*> currentLog;
  MultiKeyDictionary<const std::string*, const std::string*, Log*> logsDic;
  std::unordered_set<std::string> cachedString;
  std::deque<PendingLog> threadedLogs;
  size_t droppedPending = 0;
  std::recursive_mutex threadedLock;
  const Log* selectedLog = nullptr;

  bool firstTime = true;
  float lastUpdate = 0;
  int frames = 0;
  static constexpr float updateInterval = 0.25f;
  static constexpr int requiredFrames = 10;

  engine::Vector2 scrollPosition{0, 0}, scrollPosition2{0, 0}, toolbarScrollPosition{0, 0}, graphScrollerPos{0, 0};
  int startIndex = 0, startFrame = 0, currentFrame = 0;
  float maxFpsValue = 0, minFpsValue = 0, maxMemoryValue = 0, minMemoryValue = 0;
  // Dragging: where the press began, the last offsets of list, details and
  // graph, and where those three were drawn in the last pass.
  OverlayPointer pointer;
  float oldDrag = 0, oldDrag2 = 0, oldDrag3 = 0;
  GuiRect logsRect, stackRect, graphRect;
  // The log callback reaches the viewer through this: a line logged on another
  // thread while the viewer goes finds it gone instead of freed.
  struct CaptureSink {
    std::mutex lock;
    ReporterWindow* owner = nullptr;
  };
  std::shared_ptr<CaptureSink> sink_;
  int listenerId_ = 0;
  Styles styles_;
};

}  // namespace GameFramework
