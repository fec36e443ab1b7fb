#pragma once
// The immediate-mode GUI the overlay's windows draw with: one pass per frame,
// each call lays out the next control and answers what the pointer did to it.
// In a window it is Dear ImGui; in tests a recorder that lists the calls and
// plays back presses.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace GameFramework {

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

// Text look of a label or row.
struct GuiStyle {
  int fontSize = 15;  // in GUI points; the window's scale applies on top
  float r = 1, g = 1, b = 1, a = 1;
  bool wordWrap = false;
  bool bold = false;
  // Backgrounds as RGBA (0: none): at rest, and while pressed or switched on.
  // A row (BeginHorizontal) or scroll view with a style is filled with it.
  unsigned background = 0, pressedBackground = 0;
  float padding = 0;  // room left of a label's text, inside its background
  // Where a label's text sits in a fixed height: 0 at the top, 0.5 in the
  // middle, 1 at the bottom.
  float alignY = 0;
  std::string name;  // which look it is, for tests and traces
};

// Fixed size of a control; 0 leaves it to the layout.
struct GuiOptions {
  float width = 0, height = 0;
  const GuiStyle* style = nullptr;
  std::string tooltip;  // a button's or toggle's, shown while the pointer rests on it
  // A button's or toggle's picture (one of the overlay's icons), drawn before
  // its visible text; a text of only "##id" shows the picture alone.
  std::string image;
};

class IDebugGui {
 public:
  virtual ~IDebugGui() = default;
  // A window at rect (unscaled units); content draws inside it. Returns the
  // rectangle after this pass (moved when its drag strip was dragged).
  virtual GuiRect Window(int id, const GuiRect& rect, const std::string& title, const std::function<void()>& content) = 0;
  // Inside a window: the strip (window units) by which it is dragged.
  virtual void DragWindow(const GuiRect& strip) = 0;
  virtual void Label(const std::string& text, const GuiOptions& o = {}) = 0;
  virtual bool Button(const std::string& text, const GuiOptions& o = {}) = 0;
  // A button at a fixed place of the current window.
  virtual bool ButtonAt(const GuiRect& r, const std::string& text) = 0;
  // True in every pass while held.
  virtual bool RepeatButton(const std::string& text, const GuiOptions& o = {}) = 0;
  virtual bool Toggle(bool on, const std::string& text, const GuiOptions& o = {}) = 0;
  // A row of exclusive buttons; returns the chosen index.
  virtual int Toolbar(int selected, const std::vector<std::string>& labels, const GuiOptions& o = {}) = 0;
  virtual float HorizontalSlider(float value, float min, float max, const GuiOptions& o = {}) = 0;
  virtual std::string TextField(const std::string& text, const GuiOptions& o = {}) = 0;
  virtual engine::Vector2 BeginScrollView(const engine::Vector2& position, const GuiOptions& o = {}) = 0;
  virtual void EndScrollView() = 0;
  // Where the scroll view just ended lies on the screen, in unscaled units
  // (y down): the area in which a press drags it.
  virtual GuiRect LastScrollViewRect() const = 0;
  virtual void BeginHorizontal(const GuiOptions& o = {}) = 0;
  virtual void EndHorizontal() = 0;
  virtual void BeginVertical(const std::string& style = {}, const GuiOptions& o = {}) = 0;
  virtual void EndVertical() = 0;
  virtual void Space(float pixels) = 0;
  virtual void FlexibleSpace() = 0;
  // The scale of everything drawn from now on (the GUI transform).
  virtual void SetScale(float scale) = 0;
  virtual float Scale() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

// The GUI of the pass being drawn (a recorder outside any pass).
IDebugGui& Gui();
// Sets the GUI for the passes that follow; null returns to the recorder.
void SetGui(IDebugGui* gui);

}  // namespace GameFramework
