/*
 * Runs the overlay as a single component that survives scene loads. Awake claims the instance and
 * listens for the test-mode message; Start builds the manager, adds the log window and decides
 * whether to open. SetOverlayActive is the one switch for opening and closing, and opening also
 * moves queued windows into the manager's tree. While the overlay is active, Update feeds the
 * windows and the frame counter, and OnGUI draws either the small icon or the full window. Much of
 * the code branches on ActiveWindow, so the order of activating and registering matters.
 */
#include "debug/core/DebuggerSystem.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "debug/console/ConsoleWindow.h"
#include "debug/core/HeapFigures.h"
#include "debug/info/InformationWindows.h"
#include "debug/info/InputInformationWindows.h"
#include "debug/info/MemoryWindows.h"
#include "debug/reporter/ReporterWindow.h"
#include "debug/settings/SettingsWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/render/Screen.h"
#include "framework/GlobalEventType.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/services/report/ReportManager.h"

namespace GameFramework {

namespace {
// Taken once, when the class is first used, as the screen then is.
struct Defaults {
  GuiRect icon, window;
};
// Empty until ClassDefaults fills it, and emptied again by the test reset, so that the next use
// measures the screen anew.
std::optional<Defaults>& DefaultsSlot() {
  static std::optional<Defaults> d;
  return d;
}
Defaults& ClassDefaults() {
  auto& d = DefaultsSlot();
  // The icon sits a quarter of the way down: on a screen 1080 high its y is 270. The window size
  // here holds until Initialize replaces it with the full screen.
  if (!d) d = Defaults{{10, 0.25f * static_cast<float>(engine::Screen::height()), 100, 100}, {10, 10, 640, 600}};
  return *d;
}
// The constant exists for its initialiser, which registers the reset while the program's statics
// are set up; its value is not read.
[[maybe_unused]] const bool kResets = TestResets::Add("DebuggerSystem", [] {
  DefaultsSlot().reset();
  DebuggerSystem::SetTestBuildOpensAtStart(true);
});

// Masked to one byte, so the text is two digits and fits the buffer: 255 gives "ff", 0 gives "00".
std::string Hex2(int v) {
  char b[3];
  std::snprintf(b, sizeof b, "%02x", v & 0xff);
  return b;
}
std::string Fixed(double v, int decimals) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}
}  // namespace

GuiRect DebuggerSystem::DefaultIconRect() { return ClassDefaults().icon; }
GuiRect DebuggerSystem::DefaultWindowRect() { return ClassDefaults().window; }

// The log window is made here, ahead of the manager. Start registers this same object, and the
// icon reads its error count.
DebuggerSystem::DebuggerSystem() : m_ConsoleWindow(std::make_shared<ReporterWindow>()) { (void)ClassDefaults(); }

DebuggerSystem::~DebuggerSystem() {
  // A rejected duplicate is destroyed too, and must not clear the instance that the first one
  // holds.
  if (s_Instance == this) {
    s_Instance = nullptr;
    s_InstanceCreated = false;
  }
}

void DebuggerSystem::Awake() {
  if (!m_Initialized) Initialize();
}

void DebuggerSystem::Initialize() {
  // A second overlay leaves before it claims the instance or adds a listener, so the first goes on
  // undisturbed.
  if (s_InstanceCreated && s_Instance != this) {
    engine::Debug::LogWarning("场景里面有多个日志系统，删除后创建的一个");
    // At the frame's end: the caller that is adding this component still holds it.
    engine::Object::Destroy(&gameObject());
    return;
  }
  s_InstanceCreated = true;
  s_Instance = this;
  m_Initialized = true;
  // From here on the default window is the whole screen as it is now, and ResetLayout returns to
  // that size.
  ClassDefaults().window = {0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  // The handler is kept in a member because OnDestroy has to remove the same one that was added.
  m_TestModeHandler = MsgDispatcher::EventHandler::Bind(this, &DebuggerSystem::OnAppChangeTestMode);
  MsgDispatcher::AddEventListener(GlobalEventType::AppChangeTestMode, m_TestModeHandler);
  engine::Object::DontDestroyOnLoad(&gameObject());
}

void DebuggerSystem::Start() {
  // Runs once, and only for the claimed instance; a duplicate waiting for its destruction gets no
  // manager.
  if (m_Started || s_Instance != this) return;
  m_Started = true;
  m_IconLabel = AppSetting::appBuildTestApkVer;
  m_Manager = std::make_unique<DebuggerManager>();
  // Goes straight to the manager, so the log window is in the tree even if the overlay stays
  // closed.
  m_Manager->RegisterDebuggerWindow("游戏日志", m_ConsoleWindow, {});
  // Must come after the manager is made, since the active flag lives there. A release build starts
  // closed whatever the start setting says.
  SetOverlayActive(s_TestBuildOpensAtStart && !GlobalData::IsReleaseVersion());
}

void DebuggerSystem::OnDestroy() {
  // Both tests matter for a rejected duplicate, which has neither a handler nor a manager.
  if (m_TestModeHandler) MsgDispatcher::RemoveEventListener(GlobalEventType::AppChangeTestMode, m_TestModeHandler);
  if (m_Manager) m_Manager->Shutdown();
}

void DebuggerSystem::ResetLayout() {
  IconRect = DefaultIconRect();
  WindowRect = DefaultWindowRect();
  m_WindowScale = DefaultWindowScale;
}

void DebuggerSystem::SetOverlayActive(bool on) {
  // This announces an opening in a release build but does not prevent it; whether to open is
  // decided by the callers.
  if (on && GlobalData::IsReleaseVersion()) {
    if (auto* tool = ZanthSDK::SDKToolManager::Instance) tool->ShowToast("警告！，正式包开了非正式模式");
    if (auto* report = ZanthSDK::ReportManager::Instance) report->ReportGMToolOpen();
  }
  if (m_Manager) m_Manager->SetActiveWindow(on);
  // A new counter on each switch, so frames from before it do not enter the figures.
  m_FpsCounter = FpsCounter(0.5f);
  if (!ActiveWindow()) return;
  engine::Debug::Log("DebuggerSystem: overlay open");
  MsgDispatcher::SendMessage(GlobalEventType::GMWindowShow);
  // Comes after the active flag is set: while the overlay is inactive, RegisterDebuggerWindow
  // would only put the windows back in the queue.
  RegisterBuiltInWindows();
}

void DebuggerSystem::OnAppChangeTestMode(const ArgList& args) {
  if (args.empty()) return;
  int mode = 0;
  // The pointer form of the cast gives null for another type instead of throwing, so such a
  // message counts as mode 0.
  if (const int* v = std::any_cast<int>(&args[0])) mode = *v;
  engine::Debug::Log("收到消息改变APP测试模式:" + std::to_string(mode));
  // Only mode 1 on a closed overlay does something; mode 0 does not close an open one.
  if (!ActiveWindow() && mode == 1)
    engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), RequestOverlayByTestMode());
}

// Asks for permission first and opens only if it is granted. The answer may come frames later,
// which is why this is a routine.
engine::Routine DebuggerSystem::RequestOverlayByTestMode() {
  bool granted = false;
  try {
    if (auto* tool = ZanthSDK::SDKToolManager::Instance)
      granted = co_await tool->IsCanShowGM();
    else
      granted = !GlobalData::IsReleaseVersion();  // no SDK: only a test build may open
  } catch (const std::exception&) {
    co_return;  // the request ends; the overlay stays as it is
  }
  if (!granted) {
    engine::Debug::Log("DebuggerSystem: test mode refused; the overlay stays closed");
    co_return;
  }
  // Tested again because the overlay may have been opened during the wait; a second opening would
  // send the show message again.
  if (!ActiveWindow()) SetOverlayActive(true);
}

void DebuggerSystem::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window,
                                            const ArgList& args) {
  // An open overlay registers at once, and the manager's exceptions reach the caller. A closed one
  // queues the window until the next opening, where a repeated path is dropped without an error.
  if (ActiveWindow()) {
    m_Manager->RegisterDebuggerWindow(path, std::move(window), args);
    return;
  }
  for (const auto& p : m_PendingWindows)
    if (p.path == path) return;  // the first registration under a path stays
  m_PendingWindows.push_back({path, std::move(window), args});
}

bool DebuggerSystem::UnregisterDebuggerWindow(const std::string& path) {
  if (ActiveWindow()) return m_Manager->UnregisterDebuggerWindow(path);
  // While closed, only the queue is searched, and the result is false even when an entry was
  // removed. A queue still longer than 100 afterwards is emptied whole.
  std::erase_if(m_PendingWindows, [&](const PendingDebuggerWindow& p) { return p.path == path; });
  if (m_PendingWindows.size() > 100) m_PendingWindows.clear();
  return false;
}

IDebuggerWindow* DebuggerSystem::GetDebuggerWindow(const std::string& path) {
  return ActiveWindow() ? m_Manager->GetDebuggerWindow(path) : nullptr;
}

bool DebuggerSystem::SelectDebuggerWindow(const std::string& path) {
  return ActiveWindow() && m_Manager->SelectDebuggerWindow(path);
}

void DebuggerSystem::RegisterBuiltInWindows() {
  // The queue is taken out before the loop, so registering cannot change the list being walked.
  auto pending = std::move(m_PendingWindows);
  m_PendingWindows.clear();
  for (auto& p : pending) {
    try {
      RegisterDebuggerWindow(p.path, std::move(p.debuggerWindow), p.args);
    } catch (const std::exception& e) {
      engine::Debug::LogError(e.what());  // one bad registration does not keep the others out
    }
  }
  // Runs on each opening, but the built-in pages go in once: they stay in the tree when the
  // overlay closes, and a taken path throws.
  if (m_BuiltInWindowsRegistered) return;
  m_BuiltInWindowsRegistered = true;
  // The stand-alone console joins the pages so that testers reach it.
  using namespace CommonGameModule::Debugger;
  RegisterDebuggerWindow("Information/System", std::make_shared<SystemInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Environment", std::make_shared<EnvironmentInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Screen", std::make_shared<ScreenInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Graphics", std::make_shared<GraphicsInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Input/Summary", std::make_shared<InputSummaryInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Input/Touch", std::make_shared<InputTouchInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Input/Location", std::make_shared<InputLocationInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Input/Acceleration", std::make_shared<InputAccelerationInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Input/Gyroscope", std::make_shared<InputGyroscopeInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Input/Compass", std::make_shared<InputCompassInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Other/Scene", std::make_shared<SceneInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Other/Path", std::make_shared<PathInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Other/Time", std::make_shared<TimeInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Other/Quality", std::make_shared<QualityInformationWindow>(), {});
  RegisterDebuggerWindow("Information/Other/Web Player", std::make_shared<WebPlayerInformationWindow>(), {});
  RegisterDebuggerWindow("Profiler/Summary", std::make_shared<ProfilerInformationWindow>(), {});
  RegisterDebuggerWindow("Profiler/Memory/总览", std::make_shared<RuntimeMemorySummaryWindow>(), {});
  for (auto& [path, window] : RuntimeMemoryKindWindows()) RegisterDebuggerWindow(path, window, {});
  RegisterDebuggerWindow("Profiler/Reference Pool", std::make_shared<ReferencePoolInformationWindow>(), {});
  RegisterDebuggerWindow("Other/Settings", std::make_shared<SettingsWindow>(), {});
  RegisterDebuggerWindow("Other/Console", std::make_shared<ConsoleWindow>(), {});
}

void DebuggerSystem::Update() {
  if (!ActiveWindow()) return;
  const float real = engine::Time::UnscaledDeltaTime();
  // The counter gets unscaled time for both arguments, so slowing or pausing the game's time does
  // not alter the frame rate shown. The windows get both times.
  m_FpsCounter.Update(real, real);
  m_Manager->Update(engine::Time::DeltaTime(), real);
  LogStatusPeriodically();
}

void DebuggerSystem::LogStatusPeriodically() {
  const float now = engine::Time::RealtimeSinceStartup();
  if (now <= m_NextStatusLogTime) return;
  // Counted from now and not from the missed due time, so a long stall is followed by one line,
  // not a burst.
  m_NextStatusLogTime = now + m_StatusLogInterval;
  engine::Debug::Log("ZanthID: FPS:" + Fixed(m_FpsCounter.CurrentFps(), 2) + " 游戏内存:" +
                     std::to_string(HeapAllocatedBytes()) + " /" + std::to_string(HeapReservedBytes()));
}

void DebuggerSystem::OnGUI() {
  if (!m_Manager || !m_Manager->ActiveWindow() || !isActiveAndEnabled()) return;
  IDebugGui& gui = Gui();
  const float scale = gui.Scale();
  // The overlay's scale applies to its own window only; the previous one is put back before the
  // extra components draw.
  gui.SetScale(m_WindowScale);
  // Either the full window or the icon is drawn, never both. The returned rectangle is stored so
  // that a moved window keeps its place.
  if (m_ShowFullWindow)
    WindowRect = gui.Window(0, WindowRect, "<b>游戏日志系统</b>", [this] { DrawFullWindow(); });
  else
    IconRect = gui.Window(0, IconRect, "<b>帧率</b>", [this] { DrawIconWindow(); });
  gui.SetScale(scale);
  for (auto* c : gameObject().GetComponents<engine::Behaviour>())
    if (auto* extra = dynamic_cast<IOverlayGui*>(c); extra && c->isActiveAndEnabled()) extra->OnOverlayGUI();
}

void DebuggerSystem::DrawFullWindow() {
  m_DragRect.height = 10;
  Gui().DragWindow(m_DragRect);
  // Leaves the height of the drag strip free, so the tabs start below it.
  Gui().Space(m_DragRect.height);
  DrawWindowGroup(&m_Manager->DebuggerWindowRoot(), true);
}

void DebuggerSystem::DrawIconWindow() {
  m_DragRect.height = 0.3f * IconRect.height;
  Gui().DragWindow(m_DragRect);
  Gui().Label(m_IconLabel);
  Gui().Space(5);
  // The figure is white ("ffffffff") until the log window has counted an error, then red
  // ("ff0000ff").
  const bool errors = m_ConsoleWindow->numOfLogsError > 0;
  const int r = 255, g = errors ? 0 : 255, b = errors ? 0 : 255, a = 255;
  const std::string text = "<color=#" + Hex2(r) + Hex2(g) + Hex2(b) + Hex2(a) + "><b>FPS: " +
                           Fixed(m_FpsCounter.CurrentFps(), 2) + "</b></color>";
  // Placed in proportion to the icon: at 100 by 100 it is {10, 40, 80, 55}, below the drag strip,
  // which takes the top 30.
  m_FpsButtonRect = {0.1f * IconRect.height, 0.4f * IconRect.height, 0.8f * IconRect.width, 0.55f * IconRect.height};
  if (Gui().ButtonAt(m_FpsButtonRect, text)) m_ShowFullWindow = true;
}

void DebuggerSystem::DrawWindowGroup(IDebuggerWindowGroup* group, bool root) {
  if (!group) return;
  std::vector<std::string> labels;
  for (const auto& n : group->GetDebuggerWindowNames()) labels.push_back("<b>" + n + "</b>");
  // The close label follows the window names, so its index equals the window count: with four
  // windows, choosing 4 returns to the icon.
  if (root) labels.push_back("<b>关闭</b>");
  GuiOptions o;
  o.height = static_cast<float>(ElementHeight());
  o.width = static_cast<float>(engine::Screen::width());
  const int chosen = Gui().Toolbar(group->SelectedIndex(), labels, o);
  if (chosen >= group->DebuggerWindowCount()) {
    m_ShowFullWindow = false;
    return;
  }
  if (!group->SelectedWindow()) return;
  // The leave call must precede the index change and the enter call follow it, so each reaches the
  // right page. The first draw goes through here even with an unchanged index, because the page
  // selected at the start would otherwise get no OnEnter.
  if (chosen != group->SelectedIndex() || m_FirstDraw) {
    group->SelectedWindow()->OnLeave();
    group->SetSelectedIndex(chosen);
    group->SelectedWindow()->OnEnter();
    m_FirstDraw = false;
  }
  IDebuggerWindow* selected = group->SelectedWindow();
  // A group can itself be a selected window. Its own row of tabs is drawn first, one call deeper
  // for each level and without a close label, and then its OnDraw runs as for a plain page.
  if (auto* sub = dynamic_cast<IDebuggerWindowGroup*>(selected)) DrawWindowGroup(sub, false);
  selected->OnDraw();
}

}  // namespace GameFramework
