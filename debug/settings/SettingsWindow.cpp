/*
 * Carries the overlay's layout between DebuggerSystem and the preferences in both directions.
 * Initialize reads the stored values, applies them and keeps them in the m_Last fields; OnUpdate
 * then compares the live layout with those fields and writes what differs. The page's controls
 * change DebuggerSystem alone, so a slider move, a preset or a reset reaches the preferences
 * through the next OnUpdate.
 */
#include "debug/settings/SettingsWindow.h"

#include <algorithm>
#include <cstdio>

#include "debug/core/DebuggerSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Screen.h"

namespace GameFramework {

namespace {
using engine::PlayerPrefs;

std::string RectText(const GuiRect& r) {
  // Four extreme floats can need more than 160 characters; snprintf then cuts the text to the
  // buffer and still terminates it.
  char b[128];
  std::snprintf(b, sizeof b, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(r.x),
                static_cast<double>(r.y), static_cast<double>(r.width), static_cast<double>(r.height));
  return b;
}

// Stores the value under the key when it moved away from the last stored one.
void Follow(float now, float& last, const char* key) {
  // Exact comparison works because last is a plain copy of an earlier value; a layout at rest
  // causes no write.
  if (now == last) return;
  last = now;
  PlayerPrefs::SetFloat(key, now);
}

// "-" value slider "+": the slider's value, one less while "-" is held, one
// more while "+" is held (step for the scale), clamped.
float StepRow(const char* title, float value, float min, float max, float step, float height) {
  IDebugGui& gui = Gui();
  gui.BeginHorizontal();
  GuiOptions t;
  t.width = 60;
  t.height = height;
  gui.Label(title, t);
  GuiOptions b;
  b.width = 30;
  b.height = height;
  if (gui.RepeatButton("-", b)) value -= step;
  GuiOptions s;
  s.height = height;
  // "-" is applied before the slider is drawn and "+" after it, so a "+" step shows in the slider
  // on the next draw.
  value = gui.HorizontalSlider(value, min, max, s);
  if (gui.RepeatButton("+", b)) value += step;
  gui.EndHorizontal();
  // On a screen 110 wide the width row gets max 90 and min 100. std::clamp is undefined when min
  // exceeds max, so the upper bound is raised to min and the result is 100.
  return std::clamp(value, min, std::max(min, max));
}
}  // namespace

void SettingsWindow::Initialize(const ArgList&) {
  DebuggerSystem* d = DebuggerSystem::I();
  if (!d) return;
  const GuiRect icon = DebuggerSystem::DefaultIconRect(), window = DebuggerSystem::DefaultWindowRect();
  // A missing key yields the default. Keeping the values here as well as in the layout spares the
  // first OnUpdate from storing what was just read.
  m_LastIconX = PlayerPrefs::GetFloat("Debugger.Icon.X", icon.x);
  m_LastIconY = PlayerPrefs::GetFloat("Debugger.Icon.Y", icon.y);
  m_LastWindowX = PlayerPrefs::GetFloat("Debugger.Window.X", window.x);
  m_LastWindowY = PlayerPrefs::GetFloat("Debugger.Window.Y", window.y);
  m_LastWindowWidth = PlayerPrefs::GetFloat("Debugger.Window.Width", window.width);
  m_LastWindowHeight = PlayerPrefs::GetFloat("Debugger.Window.Height", window.height);
  m_LastWindowScale = PlayerPrefs::GetFloat("Debugger.Window.Scale", d->WindowScale());
  d->SetWindowScale(m_LastWindowScale);
  // The icon's size is not a preference: it comes from the default rectangle, and OnUpdate does
  // not follow it.
  d->IconRect = {m_LastIconX, m_LastIconY, icon.width, icon.height};
  d->WindowRect = {m_LastWindowX, m_LastWindowY, m_LastWindowWidth, m_LastWindowHeight};
  engine::Debug::Log(RectText(d->WindowRect));
}

void SettingsWindow::OnUpdate(float, float) {
  DebuggerSystem* d = DebuggerSystem::I();
  if (!d) return;
  Follow(d->IconRect.x, m_LastIconX, "Debugger.Icon.X");
  Follow(d->IconRect.y, m_LastIconY, "Debugger.Icon.Y");
  Follow(d->WindowRect.x, m_LastWindowX, "Debugger.Window.X");
  Follow(d->WindowRect.y, m_LastWindowY, "Debugger.Window.Y");
  Follow(d->WindowRect.width, m_LastWindowWidth, "Debugger.Window.Width");
  Follow(d->WindowRect.height, m_LastWindowHeight, "Debugger.Window.Height");
  Follow(d->WindowScale(), m_LastWindowScale, "Debugger.Window.Scale");
}

void SettingsWindow::DrawWindowContent() {
  DebuggerSystem* d = DebuggerSystem::I();
  if (!d) return;
  IDebugGui& gui = Gui();
  gui.Label("<b>Window Settings</b>");
  gui.BeginVertical("box");

  gui.BeginHorizontal();
  GuiOptions t;
  t.width = 60;
  gui.Label("Position:", t);
  gui.Label("Drag window caption to move position.");
  gui.EndHorizontal();

  const float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
  // The row clamps on each draw, so merely showing the page pulls in a size stored on a larger
  // screen: 1900 on a screen 1280 wide becomes 1260.
  const float width = StepRow("Width:", d->WindowRect.width, 100, sw - 20, 1, m_ElementHeight);
  if (width != d->WindowRect.width) d->WindowRect.width = width;
  const float height = StepRow("Height:", d->WindowRect.height, 100, sh - 20, 1, m_ElementHeight);
  if (height != d->WindowRect.height) d->WindowRect.height = height;
  const float scale = StepRow("Scale:", d->WindowScale(), 0.5f, 4, 0.01f, m_ElementHeight);
  if (scale != d->WindowScale()) d->SetWindowScale(scale);

  gui.BeginHorizontal();
  static const char* const kPresets[] = {"0.5x", "1.0x", "1.5x", "2.0x", "2.5x", "3.0x", "3.5x", "4.0x"};
  GuiOptions p;
  p.height = 60;
  // Preset i sets 0.5 * (i + 1): i = 0 gives 0.5 and i = 7 gives 4, the two ends of the scale row.
  // The bound must equal the length of kPresets.
  for (int i = 0; i < 8; ++i)
    if (gui.Button(kPresets[i], p)) d->SetWindowScale(0.5f * static_cast<float>(i + 1));
  gui.EndHorizontal();

  GuiOptions r;
  r.height = 30;
  if (gui.Button("Reset Layout", r)) d->ResetLayout();
  gui.EndVertical();
}

}  // namespace GameFramework
