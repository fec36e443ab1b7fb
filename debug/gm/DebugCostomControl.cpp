#include "debug/gm/DebugCostomControl.h"

#include <algorithm>

#include "debug/core/DebuggerSystem.h"
#include "engine/core/Debug.h"
#include "framework/MsgDispatcher.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {
using GameFramework::MsgDispatcher;
const MsgDispatcher::EventHandler& ExitHandler() {
  static const MsgDispatcher::EventHandler h = [](const GameFramework::ArgList& a) { DebugCostomControl::OnExitGame(a); };
  return h;
}
// The text typed into the window's field, the argument of every function run.
std::string& Typed() {
  static std::string s = "1";
  return s;
}
// The skin's button look in a larger size: a style of its own has no ground otherwise.
const GameFramework::GuiStyle& FunctionButtonStyle() {
  static const GameFramework::GuiStyle big = [] {
    GameFramework::GuiStyle s;
    s.fontSize = 34;
    s.wordWrap = true;
    s.background = 0x4296fa66u;
    s.pressedBackground = 0x0f87faffu;
    return s;
  }();
  return big;
}
[[maybe_unused]] const bool kResets = GameFramework::TestResets::Add("DebugCostomControl", [] {
  DebugCostomControl::OnExitGame({});
  Typed() = "1";
});
}  // namespace

const std::string& DebugCostomControl::InputText() { return Typed(); }

void DebugCostomControl::AddFunction(const std::string& name, const DebugFunction& callback) {
  GameFramework::DebuggerSystem* overlay = GameFramework::DebuggerSystem::I();
  if (!overlay) return;
  if (!s_isInit) {
    s_functionList.clear();
    s_window = std::make_shared<DebugCostomControl>();
    MsgDispatcher::AddEventListener("ExitGame", ExitHandler());
    overlay->RegisterDebuggerWindow(kWindowName, s_window, {});
    s_isInit = true;
  }
  const bool known = std::any_of(s_functionList.begin(), s_functionList.end(),
                                 [&](const DebugCostomControlData& d) { return d.functionCallBack == callback; });
  if (known) {
    // A callback has no method name here: the function's own name says which.
    engine::Debug::LogError("当前已经注册过 " + name);
    return;
  }
  s_functionList.push_back({name, callback});
}

void DebugCostomControl::SetFunName(const DebugFunction& callback, const std::string& name) {
  for (auto& d : s_functionList)
    if (d.functionCallBack == callback) {
      d.functionName = name;
      return;
    }
}

void DebugCostomControl::OnExitGame(const GameFramework::ArgList&) {
  if (!s_isInit && !s_window) return;
  s_isInit = false;
  s_functionList.clear();
  MsgDispatcher::RemoveEventListener("ExitGame", ExitHandler());
  if (auto* overlay = GameFramework::DebuggerSystem::I()) overlay->UnregisterDebuggerWindow(kWindowName);
  s_window.reset();
}

void DebugCostomControl::DrawWindowContent() {
  if (!s_isInit) return;
  GameFramework::IDebugGui& gui = GameFramework::Gui();
  gui.Label("输入对应的数值 多数据用空格分开");
  Typed() = gui.TextField(Typed());
  gui.Label("选择测试功能");
  scrollPos = gui.BeginScrollView(scrollPos);
  GameFramework::GuiOptions o;
  o.height = 100;
  o.style = &FunctionButtonStyle();
  // A pressed function may register or exit; it runs after the list is drawn.
  DebugFunction pressed;
  for (const auto& d : s_functionList) {
    if (gui.Button(d.functionName, o) && d.functionCallBack) pressed = d.functionCallBack;
    gui.Space(5);
  }
  gui.EndScrollView();
  if (!pressed) return;
  auto keep = s_window;  // the function may end the window's registration
  pressed(Typed());
}

}  // namespace Tolvane
