/*
 * Takes log lines from a listener on the engine's log and shows them as a filtered list with a
 * detail pane below. Initialize hooks the listener up and reads the saved switches; from then on
 * OnLogMessage adds nodes whether or not the page is being drawn. OnDraw recounts, draws the bar,
 * the list and the pane, and changes the switches, which OnUpdate then saves. The queue owns the
 * nodes, while the selection is a bare pointer into it, so code that drops a node must also see to
 * the selection.
 */
#include "debug/console/ConsoleWindow.h"

#include <cfloat>
#include <cstdio>
#include <ctime>

#include "debug/core/DebuggerSystem.h"
#include "debug/core/SecretMask.h"
#include "debug/gui/OverlayPointer.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "framework/CLog.h"
#include "framework/pools/ReferencePool.h"

namespace GameFramework {

namespace {
using engine::LogType;

// Two digits for each channel, alpha last, as the color tag takes them: {255, 235, 4, 255} gives
// "ffeb04ff". The buffer holds those eight digits and the terminating zero.
std::string Hex(engine::Color32 c) {
  char b[9];
  std::snprintf(b, sizeof b, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return b;
}

std::string TimeText(std::chrono::system_clock::time_point t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  // The calendar fields stop at seconds, so the milliseconds come from the time point itself: the
  // remainder of its count by 1000.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  char b[32];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
  return b;
}

// A key that was never saved reads as 1, so a switch starts out on.
bool Stored(const char* key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

// Called on each update, but writes a preference only when the value differs from the last one
// seen, and then remembers the new value.
void Store(bool now, bool& last, const char* key) {
  if (now == last) return;
  last = now;
  engine::PlayerPrefs::SetInt(key, now ? 1 : 0);
}

}  // namespace

ConsoleWindow::~ConsoleWindow() {
  // The listener captures this, so it must not outlive the window. After a Shutdown the id is
  // already 0 and nothing is removed twice.
  if (m_ListenerId) engine::Debug::RemoveListener(m_ListenerId);
}

void ConsoleWindow::Initialize(const ArgList&) {
  // An id of 0 means not listening; the test keeps a second Initialize from listing each message
  // twice.
  if (!m_ListenerId)
    m_ListenerId = engine::Debug::AddListener(
        [this](const std::string& m, const std::string& s, LogType t) { OnLogMessage(m, s, t); });
  // Switch and remembered copy start equal, so the first OnUpdate writes nothing back.
  m_LastLockScroll = LockScroll = Stored("Debugger.Console.LockScroll");
  m_LastInfoFilter = InfoFilter = Stored("Debugger.Console.InfoFilter");
  m_LastWarningFilter = WarningFilter = Stored("Debugger.Console.WarningFilter");
  m_LastErrorFilter = ErrorFilter = Stored("Debugger.Console.ErrorFilter");
  m_LastFatalFilter = FatalFilter = Stored("Debugger.Console.FatalFilter");
}

void ConsoleWindow::Shutdown() {
  if (m_ListenerId) engine::Debug::RemoveListener(m_ListenerId);
  m_ListenerId = 0;
  Clear();
}

void ConsoleWindow::OnEnter() {
  engine::Debug::Log("OnEnter");
  logRect = {};
  logStackSRect = {};
}

void ConsoleWindow::OnUpdate(float, float) {
  Store(LockScroll, m_LastLockScroll, "Debugger.Console.LockScroll");
  Store(InfoFilter, m_LastInfoFilter, "Debugger.Console.InfoFilter");
  Store(WarningFilter, m_LastWarningFilter, "Debugger.Console.WarningFilter");
  Store(ErrorFilter, m_LastErrorFilter, "Debugger.Console.ErrorFilter");
  Store(FatalFilter, m_LastFatalFilter, "Debugger.Console.FatalFilter");
}

void ConsoleWindow::OnLogMessage(const std::string& message, const std::string& stack, LogType type) {
  // There is no counter, filter or colour for asserts here, so they are kept and shown as errors.
  if (type == LogType::Assert) type = LogType::Error;
  m_LogNodes.push_back(LogNode::Create(type, message, stack));
  // Trims from the front, oldest first: with a limit of 100, the 101st message pushes out the
  // first. After SetMaxLine lowers the limit, the next message trims the whole excess.
  while (static_cast<int>(m_LogNodes.size()) > m_MaxLine) {
    std::unique_ptr<LogNode> oldest = std::move(m_LogNodes.front());
    m_LogNodes.pop_front();
    if (m_SelectedNode == oldest.get()) m_SelectedNode = nullptr;  // it is about to be reused
    ReferencePool::Release(std::move(oldest));
  }
}

void ConsoleWindow::Clear() {
  // The nodes are let go, not pooled; the selection has nothing left to point at.
  m_LogNodes.clear();
  m_SelectedNode = nullptr;
}

// Counts from scratch over the queue, so lines that were trimmed or cleared drop out of the
// figures, while lines hidden by a filter still count.
void ConsoleWindow::RefreshCount() {
  m_InfoCount = m_WarningCount = m_ErrorCount = m_FatalCount = 0;
  for (const auto& n : m_LogNodes) {
    switch (n->LogType) {
      case LogType::Log: ++m_InfoCount; break;
      case LogType::Warning: ++m_WarningCount; break;
      case LogType::Error: ++m_ErrorCount; break;
      case LogType::Exception: ++m_FatalCount; break;
      default: break;
    }
  }
}

// Fills the list oldest first with pointers the queue still owns. They hold only until the node is
// trimmed or cleared, so they should not be stored.
void ConsoleWindow::GetRecentLogs(std::vector<const LogNode*>* results) const {
  if (!results) {
    CLog::Error("Results is invalid.");
    return;
  }
  results->clear();
  for (const auto& n : m_LogNodes) results->push_back(n.get());
}

void ConsoleWindow::GetRecentLogs(std::vector<const LogNode*>* results, int count) const {
  if (!results) {
    CLog::Error("Results is invalid.");
    return;
  }
  // A bad count is turned away before the list is cleared, so the caller's earlier contents stay.
  if (count <= 0) {
    CLog::Error("Count is invalid.");
    return;
  }
  results->clear();
  const size_t n = m_LogNodes.size();
  // The newest lines are at the back. With 10 nodes, a count of 3 starts at index 7; a count of 20
  // starts at 0 and returns all 10. Comparing first keeps the unsigned subtraction from wrapping.
  const size_t from = static_cast<size_t>(count) >= n ? 0 : n - static_cast<size_t>(count);
  for (size_t i = from; i < n; ++i) results->push_back(m_LogNodes[i].get());
}

engine::Color32 ConsoleWindow::TypeColor(LogType type) const {
  switch (type) {
    case LogType::Error: return ErrorColor;
    case LogType::Warning: return WarningColor;
    case LogType::Log: return InfoColor;
    case LogType::Exception: return FatalColor;
    default: return {255, 255, 255, 255};
  }
}

std::string ConsoleWindow::LineText(const LogNode& node) const {
  const std::string body =
      "[" + TimeText(node.LogTime) + "][" + std::to_string(node.LogFrameCount) + "] " + node.LogMessage;
  // Plain log lines carry no color tag in the list; InfoColor shows only in the detail pane.
  if (node.LogType == LogType::Log) return body;
  return "<color=#" + Hex(TypeColor(node.LogType)) + ">" + body + "</color>";
}

// The pointer helper lives for one call only, so the press position is handed to it and copied
// back. DragOffsetY later measures from that stored position.
void ConsoleWindow::UpdatePress() {
  OverlayPointer pointer{downPos};
  pointer.TakePress();
  downPos = pointer.downPos;
}

float ConsoleWindow::DragOffsetY() const { return OverlayPointer{downPos}.Drag().y; }

void ConsoleWindow::OnDraw() {
  // The counts must be fresh before the bar is drawn, since they are part of its labels.
  RefreshCount();
  UpdatePress();
  IDebugGui& gui = Gui();
  const GuiRect window = DebuggerSystem::I() ? DebuggerSystem::I()->WindowRect : GuiRect{};
  const float sh = static_cast<float>(engine::Screen::height());
  const float drag = DragOffsetY();

  gui.BeginHorizontal();
  GuiOptions o;
  o.height = ElementHeight;
  o.width = 100;
  if (gui.Button("Clear All", o)) Clear();
  gui.FlexibleSpace();
  o.width = 120;
  LockScroll = gui.Toggle(LockScroll, "Lock Scroll", o);
  o.width = 90;
  InfoFilter = gui.Toggle(InfoFilter, "Info (" + std::to_string(m_InfoCount) + ")", o);
  o.width = 120;
  WarningFilter = gui.Toggle(WarningFilter, "Warning (" + std::to_string(m_WarningCount) + ")", o);
  ErrorFilter = gui.Toggle(ErrorFilter, "Error (" + std::to_string(m_ErrorCount) + ")", o);
  gui.EndHorizontal();

  gui.BeginVertical("box");
  if (LockScroll) {
    // Asks for the largest offset on every draw, toward the end of the list where new lines are
    // added.
    m_LogScrollPosition.y = FLT_MAX;
  } else {
    logRect = {window.x, window.y + 300, window.width, window.height - 100};
    // The drag is the whole distance since the press, so only its change since the last draw is
    // added: readings of 12 and then 20 scroll by 12 and then 8. The press height is flipped
    // because the rectangle counts y from the opposite edge.
    if (drag != 0 && logRect.Contains(downPos.x, sh - downPos.y)) m_LogScrollPosition.y += drag - oldDrag;
    oldDrag = drag;
  }
  m_LogScrollPosition = gui.BeginScrollView(m_LogScrollPosition);
  bool selected = false;
  for (const auto& n : m_LogNodes) {
    const LogType t = n->LogType;
    const bool shown = (t == LogType::Error && ErrorFilter) || (t == LogType::Warning && WarningFilter) ||
                       (t == LogType::Log && InfoFilter) || (t == LogType::Exception && FatalFilter);
    if (!shown) continue;
    // The rows act as one radio group. A newly pressed row takes over the selection and the stack
    // pane starts again at its top.
    if (gui.Toggle(m_SelectedNode == n.get(), LineText(*n))) {
      selected = true;
      if (m_SelectedNode != n.get()) {
        m_SelectedNode = n.get();
        m_StackScrollPosition = {0, 0};
      }
    }
  }
  // No drawn row was on, so the selected row was pressed off, hidden by a filter or cleared away,
  // and the detail pane empties.
  if (!selected) m_SelectedNode = nullptr;
  gui.EndScrollView();
  gui.EndVertical();

  gui.BeginVertical("box");
  logStackSRect = {window.x, window.height + 200, window.width, 200};
  if (drag != 0 && logStackSRect.Contains(downPos.x, sh - downPos.y)) m_StackScrollPosition.y += drag - oldDragStack;
  oldDragStack = drag;
  GuiOptions pane;
  pane.height = 100;
  m_StackScrollPosition = gui.BeginScrollView(m_StackScrollPosition, pane);
  if (m_SelectedNode) {
    gui.BeginHorizontal();
    gui.Label("<color=#" + Hex(TypeColor(m_SelectedNode->LogType)) + "><b>" + m_SelectedNode->LogMessage +
              "</b></color>");
    GuiOptions copy;
    copy.width = 60;
    copy.height = 30;
    // The message, a blank line and the stack go through MaskSecrets on their way to the
    // clipboard.
    if (gui.Button("COPY", copy))
      gui.SetClipboard(MaskSecrets(m_SelectedNode->LogMessage + "\n\n" + m_SelectedNode->StackTrack));
    gui.EndHorizontal();
    gui.Label(m_SelectedNode->StackTrack);
  }
  gui.EndScrollView();
  gui.EndVertical();
}

}  // namespace GameFramework
