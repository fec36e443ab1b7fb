/*
 * Log messages are taken in on whatever thread logs them, stored on the main thread and drawn as a
 * filterable list. The callback only queues; OnUpdate refreshes the frame figures, then
 * DrainPending turns each queued message into a Log plus a Sample through AddLogEntry. The vector
 * logs owns the entries and cachedString owns their texts, while collapsedLogs, currentLog,
 * logsDic and selectedLog merely point into them, so ClearAllLogs empties the whole set together.
 * Drawing reads currentLog, which RebuildVisibleLogs must refill whenever collapse or a type
 * switch changes. Just the pending list and the callback's sink are locked; the other state
 * belongs to the main thread.
 */
#include "debug/reporter/ReporterWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "debug/core/DebuggerSystem.h"
#include "debug/core/HeapFigures.h"
#include "debug/core/SecretMask.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
using engine::LogType;
using engine::PlayerPrefs;

// Scene names by build index, filled as scenes load; shared by every viewer.
std::map<int, std::string>& Scenes() {
  // Built on first use, so static initialization order cannot matter. The map has no lock, so code
  // on the logging threads, such as QueueThreadedLog, must not touch it.
  static std::map<int, std::string> s;
  return s;
}
// Set by the first Initialize that installs a listener, so the active scene is recorded there once
// per process and not for every viewer.
bool g_created = false;
// Registered during static initialization and run later by the resets. Map and flag go back
// together, so that the next Initialize fills the emptied map again.
[[maybe_unused]] const bool kResets = TestResets::Add("ReporterWindow", [] {
  Scenes().clear();
  g_created = false;
});

// Works byte by byte, so letters that take several bytes in UTF-8 are not folded. The cast to
// unsigned char is needed because tolower is undefined for negative values other than EOF.
std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Rounds to the given number of decimals: 12.3456 with 3 gives "12.346". Text beyond the buffer
// would be cut by snprintf, not overrun.
std::string Fixed(double v, int decimals) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

// %g drops trailing zeros, so the 20 of maxSize reads "20" where std::to_string would give
// "20.000000".
std::string NumberText(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
  return b;
}

// Only a stored 1 counts as on; any other number reads as off.
bool Flag(const char* key, int fallback) { return PlayerPrefs::GetInt(key, fallback) == 1; }
void SetFlag(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }
}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // Reached only by a value outside the five enumerators, for instance one cast from an integer.
  return "Log";
}

// 255 is what AddFrameSample stores for build index -1. An index whose name was never recorded
// gives an empty string, not an error.
std::string Sample::GetSceneName() const {
  if (loadedScene == 255) return "AssetBundleScene";
  auto it = Scenes().find(loadedScene);
  return it == Scenes().end() ? std::string() : it->second;
}

ReporterWindow::ReporterWindow() = default;

// Taking the sink's lock waits for a callback that is already inside QueueThreadedLog. One that
// arrives later holds its own share of the sink, finds owner null and does nothing.
ReporterWindow::~ReporterWindow() {
  if (listenerId_) engine::Debug::RemoveThreadedListener(listenerId_);
  if (sink_) {
    std::lock_guard g(sink_->lock);
    sink_->owner = nullptr;
  }
}

// The guard makes repeated calls through this overload harmless; the overload without arguments
// runs again each time it is called.
void ReporterWindow::Initialize(const ArgList&) {
  if (!Initialized) Initialize();
}

void ReporterWindow::Initialize() {
  // An id of 0 means no listener yet. A second run therefore keeps the existing sink and listener,
  // so messages are not captured twice, and just reloads settings and styles.
  if (!listenerId_) {
    if (!g_created) {
      if (engine::Scene* s = engine::SceneManager::GetActiveScene()) {
        currentScene = s->name();
        if (s->buildIndex() >= 0) Scenes()[s->buildIndex()] = s->name();
      }
      g_created = true;
    }
    sink_ = std::make_shared<CaptureSink>();
    sink_->owner = this;
    // The lambda captures the shared sink and not this, because it may outlive the viewer.
    // sink->lock is a plain mutex held during the call, so QueueThreadedLog must never log: the
    // message would come back here on the same thread and lock it again.
    listenerId_ = engine::Debug::AddThreadedListener(
        [sink = sink_](const std::string& m, const std::string& st, LogType t) {
          std::lock_guard g(sink->lock);
          if (sink->owner) sink->owner->QueueThreadedLog(m, st, t);
        });
  }
  ReadSettings();
  InitializeStyles();
  Initialized = true;
}

namespace {
// The viewer's grounds as colours (RGBA): bar and pressed button, even, odd
// and selected rows. Its icons are the overlay's pictures, by their names.
constexpr unsigned kBarImage = 0x3a3f47ffu, kButtonActiveImage = 0x2f6db0ffu, kEvenLogImage = 0x23272dffu,
                   kOddLogImage = 0x353b45ffu, kSelectedImage = 0x1f5f99ffu;

GuiStyle Look(const char* name, unsigned background, unsigned pressed, int fontSize) {
  GuiStyle s;
  s.name = name;
  s.background = background;
  s.pressedBackground = pressed;
  s.fontSize = fontSize;
  return s;
}
}  // namespace

// Every measure derives from size, so a changed size shows in the fonts only after this runs
// again. With 21.5 the font is floor(10.75) = 10 and the row padding floor(4.3) = 4.
void ReporterWindow::InitializeStyles() {
  const int font = static_cast<int>(std::floor(size / 2));
  Styles& st = styles_;
  st.nonStyle = Look("nonStyle", 0, 0, font);
  st.nonStyle.alignY = 0.5f;
  st.lowerLeftFontStyle = Look("lowerLeftFontStyle", 0, 0, font);
  st.lowerLeftFontStyle.bold = true;
  st.lowerLeftFontStyle.alignY = 1;
  st.barStyle = Look("barStyle", kBarImage, kButtonActiveImage, font);
  st.buttonActiveStyle = Look("buttonActiveStyle", kButtonActiveImage, kButtonActiveImage, font);
  st.backStyle = Look("backStyle", kEvenLogImage, 0, font);
  st.evenLogStyle = Look("evenLogStyle", kEvenLogImage, 0, font);
  st.oddLogStyle = Look("oddLogStyle", kOddLogImage, 0, font);
  st.logButtonStyle = Look("logButtonStyle", 0, 0, font);
  st.selectedLogStyle = Look("selectedLogStyle", kSelectedImage, 0, font);
  st.selectedLogFontStyle = Look("selectedLogFontStyle", kSelectedImage, 0, font);
  st.selectedLogFontStyle.padding = std::floor(0.2f * size);  // where a row button's text starts
  st.stackLabelStyle = Look("stackLabelStyle", 0, 0, font);
  st.stackLabelStyle.wordWrap = true;
  st.stackLabelStyle.padding = st.selectedLogFontStyle.padding;
}

const char* ReporterWindow::TypeIcon(LogType type) {
  if (type == LogType::Log) return "logImage";
  if (type == LogType::Warning) return "warningImage";
  return "errorImage";
}

namespace {
// The stored switches: key, field, the default when absent, and whether
// Initialize reads it and Shutdown writes it.
struct StoredFlag {
  const char* key;
  // A pointer to member lets one loop read or write any of the switches through this->*field.
  bool ReporterWindow::*field;
  int fallback;
  bool read, write;
};
// A new row is enough for ReadSettings and WriteSettings to handle a switch. The keys name values
// already stored on devices, so renaming one sends that switch back to its fallback. The fallbacks
// repeat the initial values in the class.
constexpr StoredFlag kStoredFlags[] = {
    {"Reporter_show", &ReporterWindow::show, 0, false, true},
    {"Reporter_collapse", &ReporterWindow::collapse, 0, true, false},
    {"Reporter_clearOnNewSceneLoaded", &ReporterWindow::clearOnNewSceneLoaded, 0, true, true},
    {"Reporter_showTime", &ReporterWindow::showTime, 0, true, true},
    {"Reporter_showScene", &ReporterWindow::showScene, 0, true, true},
    {"Reporter_showMemory", &ReporterWindow::showMemory, 0, true, true},
    {"Reporter_showFps", &ReporterWindow::showFps, 0, true, true},
    {"Reporter_showGraph", &ReporterWindow::showGraph, 0, true, true},
    {"Reporter_showLog", &ReporterWindow::showLog, 1, true, true},
    {"Reporter_showWarning", &ReporterWindow::showWarning, 1, true, true},
    {"Reporter_showError", &ReporterWindow::showError, 1, true, true},
    {"Reporter_showClearOnNewSceneLoadedButton", &ReporterWindow::showClearOnNewSceneLoadedButton, 1, true, true},
    {"Reporter_showTimeButton", &ReporterWindow::showTimeButton, 1, true, true},
    {"Reporter_showSceneButton", &ReporterWindow::showSceneButton, 1, true, true},
    {"Reporter_showMemButton", &ReporterWindow::showMemButton, 1, true, true},
    {"Reporter_showFpsButton", &ReporterWindow::showFpsButton, 1, true, true},
    {"Reporter_showSearchText", &ReporterWindow::showSearchText, 1, true, true},
    {"Reporter_showCopyButton", &ReporterWindow::showCopyButton, 1, true, false},
    {"Reporter_showSaveButton", &ReporterWindow::showSaveButton, 1, true, false},
};
}  // namespace

// Fills the fields without refiltering. Entries that already exist keep their place in currentLog
// until RebuildVisibleLogs runs; new ones are tested against the loaded values at once.
void ReporterWindow::ReadSettings() {
  // The number is cast unchecked. Anything but 1 (Logs), the value used when the key is absent,
  // makes OnGUIDraw stop before it draws.
  currentView = static_cast<ReporterView>(PlayerPrefs::GetInt("Reporter_currentView", 1));
  for (const auto& f : kStoredFlags)
    if (f.read) this->*f.field = Flag(f.key, f.fallback);
  filterText = PlayerPrefs::GetString("Reporter_filterText", "");
}

void ReporterWindow::WriteSettings() {
  PlayerPrefs::SetInt("Reporter_currentView", static_cast<int>(currentView));
  for (const auto& f : kStoredFlags)
    if (f.write) SetFlag(f.key, this->*f.field);
  PlayerPrefs::SetString("Reporter_filterText", filterText);
  PlayerPrefs::SetFloat("Reporter_size", size);
}

// Stores the settings but leaves the listener installed; messages keep queueing until the
// destructor removes it.
void ReporterWindow::Shutdown() {
  WriteSettings();
  PlayerPrefs::Save();
}

void ReporterWindow::OnEnter() {
  engine::Debug::Log("EnterReporter");
  show = true;
  // Shrinks the toolbar buttons on narrow screens and never enlarges them: width 720 gives about
  // 0.67, width 1920 is held at 1.
  scale = std::min(1.0f, static_cast<float>(engine::Screen::width()) / 1080.0f);
}

void ReporterWindow::OnLeave() { show = false; }

// Copies both texts under the lock, since the caller's strings need not outlive the call.
// Interning and counting are left to the main thread, which keeps the lock short.
void ReporterWindow::QueueThreadedLog(const std::string& condition, const std::string& stacktrace, LogType type) {
  std::lock_guard g(threadedLock);
  threadedLogs.push_back({condition, stacktrace, type});
  // A build that never drains (an inactive overlay) keeps only the newest.
  while (threadedLogs.size() > kMaxPending) {
    // The oldest message goes first: the 10001st arrival pushes out the first. The count is kept
    // for the warning that DrainPending logs.
    threadedLogs.pop_front();
    ++droppedPending;
  }
}

size_t ReporterWindow::PendingCount() {
  std::lock_guard g(threadedLock);
  return threadedLogs.size();
}

void ReporterWindow::DrainPending() {
  std::deque<PendingLog> batch;
  size_t dropped = 0;
  {
    std::lock_guard g(threadedLock);
    // Swapping empties the shared list in constant time, so logging threads wait only for the swap
    // and not for the processing. The drop count is taken under the same lock to match this batch.
    batch.swap(threadedLogs);
    dropped = std::exchange(droppedPending, 0);
  }
  // Logged without the lock held: the engine's log takes its own lock before
  // calling back into ours, and the line comes back through the callback.
  if (dropped) engine::Debug::LogWarning("Log viewer dropped " + std::to_string(dropped) + " pending messages");
  // Lines the processing itself logs arrive in the pending list and are taken
  // in the same drain.
  while (!batch.empty()) {
    for (auto& p : batch) AddLogEntry(p.condition, p.stacktrace, p.type);
    batch.clear();
    // The lock is taken only after the batch is processed and is released at the end of each pass,
    // so AddLogEntry runs without it and may log.
    std::lock_guard g(threadedLock);
    batch.swap(threadedLogs);
  }
}

void ReporterWindow::OnUpdate(float, float) {
  // The text, the memory figure and the scene name are refreshed before DrainPending because the
  // samples made there copy or look them up. The text shows the rate of the last finished
  // measurement, as fps itself is updated further down.
  fpsText = Fixed(fps, 3);
  gcTotalMemory = static_cast<float>(HeapAllocatedBytes()) / 1024.0f / 1024.0f;
  if (engine::Scene* s = engine::SceneManager::GetActiveScene())
    if (s->buildIndex() != -1 && !Scenes().count(s->buildIndex())) Scenes()[s->buildIndex()] = s->name();
  UpdateStartIndex();
  DrainPending();
  const float now = engine::Time::RealtimeSinceStartup();
  // The first update only sets the starting time; without it the first rate would be averaged over
  // the time since startup.
  if (firstTime) {
    firstTime = false;
    lastUpdate = now;
    frames = 0;
    return;
  }
  ++frames;
  const float elapsed = now - lastUpdate;
  // Both limits must be passed, so a slow game is measured over more time. At 20 frames per
  // second, 11 frames take 0.55 s and give 11 / 0.55 = 20; at 60, the 0.25 s limit decides, after
  // about 16 frames.
  if (elapsed > updateInterval && frames > requiredFrames) {
    fps = static_cast<float>(frames) / elapsed;
    lastUpdate = now;
    frames = 0;
  }
}

// Returns the address of the stored copy. Elements of an unordered_set stay put when it rehashes,
// so the pointer is valid until ClearAllLogs. The cost grows only for a text not stored yet: three
// characters add 2 * 3 + 8 = 14 bytes.
const std::string* ReporterWindow::Intern(const std::string& text, float& cost) {
  auto it = cachedString.find(text);
  if (it != cachedString.end()) return &*it;
  cost += static_cast<float>(2 * text.size() + 8);
  return &*cachedString.insert(text).first;
}

// Runs once per message, repeats included, so samples and logs grow in step. Uses the figures
// OnUpdate has just set.
void ReporterWindow::AddFrameSample() {
  Sample s;
  s.fps = fps;
  s.fpsText = fpsText;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  const int index = scene ? scene->buildIndex() : -1;
  // Without a scene, or with build index -1, the cast to an unsigned byte gives 255, the mark that
  // GetSceneName tests for. That leaves 0 to 254 for indexes with a name.
  s.loadedScene = static_cast<std::uint8_t>(index);
  s.time = engine::Time::RealtimeSinceStartup();
  s.memory = gcTotalMemory;
  samples.push_back(std::move(s));
  // Recomputed from the number of samples, unlike logsMemUsage, which is a running sum.
  graphMemUsage = static_cast<float>(samples.size()) * static_cast<float>(Sample::MemSize()) / 1024.0f / 1024.0f;
}

// The caller passes either the total or the collapsed counters. The last branch takes Error,
// Assert and Exception together, the same grouping that Passes and TypeIcon use.
void ReporterWindow::CountNew(LogType type, int& logC, int& warnC, int& errC) {
  if (type == LogType::Warning)
    ++warnC;
  else if (type == LogType::Log)
    ++logC;
  else
    ++errC;
}

// The filter must already be lower case; callers lower it once and not per entry. Only the message
// is searched, not its stack trace, and an empty filter lets every text through.
bool ReporterWindow::Passes(const Log& log, const std::string& lowerFilter) const {
  const bool typeOn = log.logType == LogType::Warning ? showWarning : log.logType == LogType::Log ? showLog : showError;
  if (!typeOn) return false;
  if (lowerFilter.empty()) return true;
  return Lower(*log.condition).find(lowerFilter) != std::string::npos;
}

// Turns the scroll offset into the first row to draw: 64.5 / 21.5 = row 3. The upper bound is the
// size itself, not the last index, so DrawLogs must still limit its row count.
void ReporterWindow::UpdateStartIndex() {
  startIndex = static_cast<int>(std::floor(scrollPosition.y / size));
  startIndex = std::clamp(startIndex, 0, static_cast<int>(currentLog.size()));
}

void ReporterWindow::AddLogEntry(const std::string& condition, const std::string& stacktrace, LogType type) {
  float cost = 0;
  const std::string* c = Intern(condition, cost);
  const std::string* st = Intern(stacktrace, cost);
  AddFrameSample();
  auto log = std::make_unique<Log>();
  log->logType = type;
  log->condition = c;
  log->stacktrace = st;
  // AddFrameSample has just appended this entry's sample, so the last index is the right one.
  // Swapping the two steps would tie the entry to the sample before it.
  log->sampleId = static_cast<int>(samples.size()) - 1;
  // A new three-character message with an already stored trace of no characters adds 14 for the
  // interned text and 12 + 2 * 3 = 18 for the entry, 32 bytes in all; a repeat adds 18. The sum is
  // an estimate kept in megabytes.
  logsMemUsage += (cost + log->GetMemoryUsage()) / 1024.0f / 1024.0f;
  // The message that passes the limit is discarded along with the rest. Clearing frees the
  // interned texts, so c, st and the new entry's pointers dangle from here on and the function has
  // to return. The line logged is queued and becomes the first entry of the emptied list.
  if (TotalMemUsage() > maxSize) {
    ClearAllLogs();
    engine::Debug::Log("Memory Usage Reach" + NumberText(maxSize) + " mb So It is Cleared");
    return;
  }
  Log* entry = log.get();
  bool isNew = false;
  // Comparing addresses is enough because equal texts share one interned copy.
  if (logsDic.ContainsKey(c, st)) {
    // The count grows on the first entry with these texts; the repeat gets its own Log, whose
    // count stays 1.
    ++logsDic[c][st]->count;
  } else {
    isNew = true;
    collapsedLogs.push_back(entry);
    logsDic[c][st] = entry;
    CountNew(type, numOfCollapsedLogs, numOfCollapsedLogsWarning, numOfCollapsedLogsError);
  }
  CountNew(type, numOfLogs, numOfLogsWarning, numOfLogsError);
  // Ownership moves last. The raw pointer stays valid because growth of the vector moves the
  // unique_ptrs and not the Logs they own.
  logs.push_back(std::move(log));
  // In the collapsed list a repeat adds no row, just a higher count on the existing one. The
  // counters above have already taken it in, whatever the filters say.
  if (collapse && !isNew) return;
  if (!Passes(*entry, Lower(filterText))) return;
  currentLog.push_back(entry);
  UpdateStartIndex();
  const int rows = static_cast<int>(std::floor(0.75f * static_cast<float>(engine::Screen::height()) / size));
  if (startIndex >= static_cast<int>(currentLog.size()) - rows) scrollPosition.y += size;
  ClampScroll();
}

void ReporterWindow::ClampScroll() {
  // A scroll view never scrolls past its end.
  const int rows = static_cast<int>(std::floor(0.75f * static_cast<float>(engine::Screen::height()) / size));
  const float end = std::max(0.0f, static_cast<float>(static_cast<int>(currentLog.size()) - rows) * size);
  scrollPosition.y = std::clamp(scrollPosition.y, 0.0f, end);
}

// The pointer lists and the selection must go in the same call as logs and cachedString, or they
// would point at freed memory. The scroll offset is left alone, since DrawLogs clamps it before it
// picks rows.
void ReporterWindow::ClearAllLogs() {
  logs.clear();
  collapsedLogs.clear();
  currentLog.clear();
  logsDic.Clear();
  samples.clear();
  // The stored texts go too: nothing points at them any more, and kept they
  // would grow outside the cap.
  cachedString.clear();
  selectedLog = nullptr;
  logsMemUsage = graphMemUsage = 0;
  numOfLogs = numOfLogsWarning = numOfLogsError = 0;
  numOfCollapsedLogs = numOfCollapsedLogsWarning = numOfCollapsedLogsError = 0;
}

// Applies the rules AddLogEntry applies to a single message, to all entries and in their order of
// arrival. It also scrolls to the selected entry if that is still listed.
void ReporterWindow::RebuildVisibleLogs() {
  currentLog.clear();
  const std::string lower = Lower(filterText);
  if (collapse) {
    for (Log* l : collapsedLogs)
      if (Passes(*l, lower)) currentLog.push_back(l);
  } else {
    for (const auto& l : logs)
      if (Passes(*l, lower)) currentLog.push_back(l.get());
  }
  if (!selectedLog) return;
  auto at = std::find(currentLog.begin(), currentLog.end(), selectedLog);
  // A selected repeat has no row of its own once the list is collapsed, so the first entry with
  // the same texts stands in for it. The selection itself is not changed.
  if (at == currentLog.end() && logsDic.ContainsKey(selectedLog->condition, selectedLog->stacktrace))
    at = std::find(currentLog.begin(), currentLog.end(), logsDic[selectedLog->condition][selectedLog->stacktrace]);
  if (at != currentLog.end()) scrollPosition.y = static_cast<float>(at - currentLog.begin()) * size;
  ClampScroll();
}

std::string ReporterWindow::LogFilePath() const {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / "logs.txt").string();
}

// Writes every stored entry, whatever the filters or the collapse switch, with repeats written out
// in full. The line logged at the start is only queued, so it is not part of this file.
bool ReporterWindow::SaveLogsToFile() {
  const std::string path = LogFilePath();
  engine::Debug::Log("Saving logs to " + path);
  try {
    std::error_code ec;
    // The error_code overload does not throw, so a file that does not exist yet is no failure.
    std::filesystem::remove(path, ec);
    // Binary mode keeps "\n" as one byte on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot open " + path);
    for (const auto& l : logs)
      out << LogTypeName(l->logType) << "\n" << MaskSecrets(*l->condition) << "\n" << MaskSecrets(*l->stacktrace) << "\n";
    // Output is buffered, so a full disk may show up only at the flush; the stream is tested after
    // it for that reason.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Saving logs failed: ") + e.what());
    return false;
  }
}

// Without a selection the clipboard still gets a text, so the button always has a visible result.
std::string ReporterWindow::CopyText() const {
  if (!selectedLog) return "No log selected";
  return MaskSecrets(*selectedLog->condition + "\n\n" + *selectedLog->stacktrace);
}

// ---------------------------------------------------------------- drawing

void ReporterWindow::OnGUIDraw() {
  if (!show) return;
  // Taken before anything is drawn, because the panes below read the press and the drag from
  // pointer.
  pointer.TakePress();
  if (currentView != ReporterView::Logs) return;
  // The toolbar goes first: its buttons can clear or rebuild currentLog, and DrawLogs must see the
  // result and not hold row pointers across the change.
  DrawToolbar();
  DrawLogs();
  if (showGraph)
    DrawSampleGraph();
  else
    DrawStack();
}

void ReporterWindow::DrawToolbar() {
  IDebugGui& gui = Gui();
  // With size 21.5 and scale 1 a button is 43 high and the strip 59.
  const float button = 2 * size * scale;
  GuiOptions o;
  o.height = button + 16;  // room for its own horizontal scroll bar
  toolbarScrollPosition = gui.BeginScrollView(toolbarScrollPosition, o);
  gui.BeginHorizontal();
  // Square picture buttons; a switched-on one shows the active look, off the
  // bar (clear, copy and save always). The counts follow their pictures.
  auto tip = [button](const char* tooltip, const char* image, const GuiStyle& look, bool square = true) {
    GuiOptions o;
    o.height = button;
    if (square) o.width = button;
    o.tooltip = tooltip;
    o.image = image;
    o.style = &look;
    return o;
  };
  const GuiStyle& bar = styles_.barStyle;
  if (gui.Button("##clear", tip("Clear logs", "clearImage", bar))) ClearAllLogs();
  // Toggle hands back the state after the click, so a difference from the field means it was
  // pressed. Only then is the list rebuilt, not on every draw.
  if (gui.Toggle(collapse, "##collapse", tip("Collapse logs", "collapseImage", SwitchStyle(collapse, bar))) !=
      collapse) {
    collapse = !collapse;
    RebuildVisibleLogs();
  }
  if (showClearOnNewSceneLoadedButton)
    clearOnNewSceneLoaded =
        gui.Toggle(clearOnNewSceneLoaded, "##clearOnNewScene",
                   tip("Clear logs on new scene loaded", "clearOnNewSceneImage", SwitchStyle(clearOnNewSceneLoaded, bar)));
  if (showTimeButton)
    showTime = gui.Toggle(showTime, "##time", tip("Show Hide Time", "showTimeImage", SwitchStyle(showTime, bar)));
  // The toolbar's texts stand in the buttons' height: the time at its foot.
  GuiOptions small;
  small.style = &styles_.nonStyle;
  small.height = button;
  if (showSceneButton) {
    GuiOptions bold;
    bold.style = &styles_.lowerLeftFontStyle;
    bold.height = button;
    gui.Label(Fixed(engine::Time::RealtimeSinceStartup(), 1), bold);
    showScene = gui.Toggle(showScene, "##scene", tip("Show Hide Scene", "showSceneImage", SwitchStyle(showScene, bar)));
    gui.Label(currentScene, small);
  }
  if (showFpsButton) {
    showFps = gui.Toggle(showFps, "##fps", tip("Show Hide fps", "showFpsImage", SwitchStyle(showFps, bar)));
    gui.Label(fpsText, small);
  }
  // The numbers follow the list on show: a message logged five times counts 5 normally and 1 when
  // collapsed.
  const int logC = collapse ? numOfCollapsedLogs : numOfLogs;
  const int warnC = collapse ? numOfCollapsedLogsWarning : numOfLogsWarning;
  const int errC = collapse ? numOfCollapsedLogsError : numOfLogsError;
  auto count = [](int n, const char* id) { return " " + std::to_string(n) + "##" + id; };
  if (gui.Toggle(showLog, count(logC, "logs"), tip("show or hide logs", "logImage", SwitchStyle(showLog, bar), false)) !=
      showLog) {
    showLog = !showLog;
    RebuildVisibleLogs();
  }
  if (gui.Toggle(showWarning, count(warnC, "warnings"),
                 tip("show or hide warnings", "warningImage", SwitchStyle(showWarning, bar), false)) != showWarning) {
    showWarning = !showWarning;
    RebuildVisibleLogs();
  }
  if (gui.Toggle(showError, count(errC, "errors"),
                 tip("show or hide errors", "errorImage", SwitchStyle(showError, styles_.nonStyle), false)) !=
      showError) {
    showError = !showError;
    RebuildVisibleLogs();
  }
  if (showCopyButton && gui.Button("##copy", tip("Copy log to clipboard", "copyImage", bar)))
    gui.SetClipboard(CopyText());
  if (showSaveButton && gui.Button("##save", tip("Save logs to device", "saveLogsImage", bar))) SaveLogsToFile();
  gui.EndHorizontal();
  gui.EndScrollView();
}

// Only the rows in view are drawn, with a blank label above and below standing in for the others
// so that the scroll range stays that of the full list.
void ReporterWindow::DrawLogs() {
  IDebugGui& gui = Gui();
  const float sh = static_cast<float>(engine::Screen::height());
  GuiOptions area;
  area.height = 0.75f * sh - 2 * size;
  area.style = &styles_.backStyle;
  // The area is the one recorded in the last pass, as this pass has not laid it out yet.
  const float drag = DragIn(logsRect).y;
  // The drag is measured from the press, so subtracting the previous value leaves just the
  // movement since the last draw.
  if (drag != 0) scrollPosition.y = std::max(0.0f, scrollPosition.y + drag - oldDrag);
  oldDrag = drag;
  scrollPosition = gui.BeginScrollView(scrollPosition, area);
  // The offset is clamped and the start row recomputed after the scroll view returns its new
  // position and before currentLog is indexed, since the list may have shrunk since the last
  // update.
  ClampScroll();
  UpdateStartIndex();
  const int shown = static_cast<int>(currentLog.size());
  // At height 1080 up to 37 rows are drawn, fewer near the end, and none if startIndex equals the
  // list size.
  const int n = std::max(0, std::min(static_cast<int>(std::floor(0.75f * sh / size)), shown - startIndex));
  const float top = std::floor(size * static_cast<float>(startIndex));
  if (top > 0) {
    GuiOptions s;
    s.height = top;
    gui.Label("---", s);
  }
  for (int i = startIndex; i < startIndex + n; ++i) {
    const Log* l = currentLog[static_cast<size_t>(i)];
    const bool selected = l == selectedLog;
    GuiOptions band;
    band.height = size;
    band.style = selected ? &styles_.selectedLogStyle : i % 2 ? &styles_.oddLogStyle : &styles_.evenLogStyle;
    gui.BeginHorizontal(band);
    GuiOptions icon;
    icon.width = icon.height = size;
    icon.style = &styles_.nonStyle;
    icon.image = TypeIcon(l->logType);
    bool pressed = gui.Button("##type" + std::to_string(i), icon);
    GuiOptions row;
    row.height = size;
    if (selected) {
      row.style = &styles_.selectedLogFontStyle;
      gui.Label(*l->condition, row);
    } else {
      row.style = &styles_.logButtonStyle;
      // The button stands to the left of the || on purpose: the other way round, a press on the
      // icon would skip the call and the row would lose its text for that draw.
      pressed = gui.Button(*l->condition + "##" + std::to_string(i), row) || pressed;
    }
    const Sample* s = l->sampleId >= 0 && l->sampleId < static_cast<int>(samples.size())
                          ? &samples[static_cast<size_t>(l->sampleId)]
                          : nullptr;
    gui.FlexibleSpace();
    if (s && showTime) IconLabel("showTimeImage", Fixed(s->time, 3));
    if (s && showScene) IconLabel("showSceneImage", s->GetSceneName());
    if (s && showMemory) IconLabel("showMemoryImage", Fixed(s->memory, 3) + " mb");
    if (s && showFps) IconLabel("showFpsImage", s->fpsText);
    if (collapse) {
      GuiOptions count;
      count.style = &styles_.barStyle;
      gui.Label(std::to_string(l->count), count);
    }
    gui.EndHorizontal();
    // The row's look was chosen before the press, so the highlight appears with the next draw. The
    // details start at the top for the new entry.
    if (pressed) {
      selectedLog = l;
      scrollPosition2 = {0, 0};
    }
  }
  // With 100 entries, start row 10 and 37 rows drawn, the label above is 215 high and this one
  // floor(53 * 21.5) = 1139.
  const float bottom = std::floor(size * static_cast<float>(shown - n - startIndex));
  if (bottom > 0) {
    GuiOptions s;
    s.height = bottom;
    gui.Label(" ", s);
  }
  gui.EndScrollView();
  // Must directly follow this view's end, because the call reports the last scroll view; DragIn
  // tests against the result in the next pass.
  logsRect = gui.LastScrollViewRect();
}

void ReporterWindow::IconLabel(const char* image, const std::string& text) const {
  // Its picture, one unit square, then the text.
  GuiOptions o;
  o.height = size;
  o.style = &styles_.nonStyle;
  o.image = image;
  Gui().Label(text, o);
}

// Testing where the press began, not where the pointer is now, keeps a drag with its pane even
// after it leaves the area. At window scale 2 a drag of 30 becomes 15; without a debugger system
// the scale counts as 1.
engine::Vector2 ReporterWindow::DragIn(const GuiRect& area) const {
  const float ws = DebuggerSystem::I() ? DebuggerSystem::I()->WindowScale() : 1.0f;
  const engine::Vector2 press = OverlayPointer::ToGui(pointer.downPos, ws);
  if (!area.Contains(press.x, press.y)) return {0, 0};
  const engine::Vector2 d = pointer.Drag();
  return {d.x / ws, d.y / ws};
}

void ReporterWindow::DrawStack() {
  IDebugGui& gui = Gui();
  GuiOptions pane;
  pane.height = 0.25f * static_cast<float>(engine::Screen::height()) - size;
  const float drag = selectedLog ? DragIn(stackRect).y : 0;
  if (drag != 0) scrollPosition2.y = std::max(0.0f, scrollPosition2.y + drag - oldDrag2);
  oldDrag2 = drag;
  pane.style = &styles_.backStyle;
  scrollPosition2 = gui.BeginScrollView(scrollPosition2, pane);
  if (selectedLog) {
    GuiOptions o;
    o.style = &styles_.stackLabelStyle;
    gui.Label(*selectedLog->condition, o);
    gui.Space(size / 4);
    gui.Label(*selectedLog->stacktrace, o);
    gui.Space(size);
  }
  gui.EndScrollView();
  stackRect = gui.LastScrollViewRect();
  // Returning only here, after the view is closed and its area recorded, keeps Begin and End
  // paired when nothing is selected.
  if (!selectedLog) return;
  if (selectedLog->sampleId < 0 || selectedLog->sampleId >= static_cast<int>(samples.size())) return;
  const Sample& s = samples[static_cast<size_t>(selectedLog->sampleId)];
  gui.BeginHorizontal();
  // Only the first item names its type; the others are converted to the pair deduced from it.
  for (const auto& [image, text] : {std::pair<const char*, std::string>{"showTimeImage", Fixed(s.time, 3)},
                                    {"showSceneImage", s.GetSceneName()},
                                    {"showMemoryImage", Fixed(s.memory, 3)},
                                    {"showFpsImage", s.fpsText}}) {
    IconLabel(image, text);
    gui.Space(size);
  }
  gui.EndHorizontal();
}

void ReporterWindow::DrawSampleGraph() {
  IDebugGui& gui = Gui();
  const float sw = static_cast<float>(engine::Screen::width());
  // A horizontal drag that began on the graph moves it; the press picks the
  // frame under it.
  const float drag = DragIn(graphRect).x;
  // Here the movement is subtracted, so the content follows the pointer: dragging right by 8
  // lowers the offset by 8, down to 0 at the least.
  if (drag != 0) graphScrollerPos.x = std::max(0.0f, graphScrollerPos.x - (drag - oldDrag3));
  oldDrag3 = drag;
  const float ws = DebuggerSystem::I() ? DebuggerSystem::I()->WindowScale() : 1.0f;
  const engine::Vector2 press = OverlayPointer::ToGui(pointer.downPos, ws);
  // startFrame still holds the value of the last pass, which is what was on screen when the press
  // came. With startFrame 100 and a press 41 units into the graph, floor(41 / 4) = 10 picks frame
  // 110.
  if (graphRect.Contains(press.x, press.y))
    currentFrame = startFrame + static_cast<int>(std::floor((press.x - graphRect.x) / graphSize));
  GuiOptions view;
  view.height = 0.25f * static_cast<float>(engine::Screen::height()) - 3 * size;
  graphScrollerPos = gui.BeginScrollView(graphScrollerPos, view);
  GuiOptions wide;
  // An empty label as wide as all samples gives the view its scroll range: 1000 samples at 4 units
  // make 4000.
  wide.width = graphSize * static_cast<float>(samples.size());
  wide.height = view.height - 2 * size;
  gui.Label("", wide);
  gui.EndScrollView();
  graphRect = gui.LastScrollViewRect();
  startFrame = static_cast<int>(std::floor(graphScrollerPos.x / graphSize));
  if (graphScrollerPos.x >= static_cast<float>(samples.size()) * graphSize - sw) startFrame += static_cast<int>(graphSize);
  maxFpsValue = maxMemoryValue = 0;
  // The maxima start low and the minima high so that the samples in view replace them; the range
  // is worked out afresh on every draw.
  minFpsValue = minMemoryValue = 100000;
  const int fit = static_cast<int>(std::ceil(sw / graphSize));
  for (int i = std::max(0, startFrame); i < static_cast<int>(samples.size()) && i < startFrame + fit; ++i) {
    const Sample& s = samples[static_cast<size_t>(i)];
    maxFpsValue = std::max(maxFpsValue, s.fps);
    minFpsValue = std::min(minFpsValue, s.fps);
    maxMemoryValue = std::max(maxMemoryValue, s.memory);
    minMemoryValue = std::min(minMemoryValue, s.memory);
  }
  gui.Label("Max " + Fixed(maxMemoryValue, 3) + " mb  " + Fixed(maxFpsValue, 3) + " fps");
  gui.Label("Min " + Fixed(minMemoryValue, 3) + " mb  " + Fixed(minFpsValue, 3) + " fps");
  // The picked frame is kept between draws and can lie past the end after ClearAllLogs, so it is
  // checked before use.
  if (currentFrame >= 0 && currentFrame < static_cast<int>(samples.size())) {
    const Sample& s = samples[static_cast<size_t>(currentFrame)];
    gui.Label(Fixed(s.time, 1) + "  " + s.GetSceneName() + "  " + Fixed(s.memory, 3) + "  " + s.fpsText);
  }
}

}  // namespace GameFramework
