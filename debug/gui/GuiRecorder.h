#pragma once
// The headless GUI: every call of a pass is written down in order, and
// presses, choices and typing asked for beforehand are played back to the
// control they name. Tests read what a window drew and drive it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "debug/gui/DebugGui.h"

namespace GameFramework {

struct GuiCall {
  std::string kind;  // "Window", "Label", "Button", "Toggle", "Toolbar", ...
  std::string text;  // the title, label or joined tab names
  GuiOptions options;
  bool on = false;   // a toggle's state as drawn
  int selected = -1; // a toolbar's selection as drawn
  std::vector<std::string> labels;
  float value = 0;
};

class GuiRecorder final : public IDebugGui {
 public:
  // Starts a new pass: the calls of the previous one are dropped.
  void BeginPass();
  const std::vector<GuiCall>& Calls() const { return calls_; }
  // The texts of every call of a kind, in order.
  std::vector<std::string> Texts(const std::string& kind) const;
  // The labels of the n-th toolbar of the pass (empty when there is none).
  std::vector<std::string> Toolbar(size_t n) const;
  bool Drew(const std::string& kind, const std::string& text) const;

  // The next control with this text (button, toggle, placed button) is
  // pressed once; a toolbar holding the label picks it.
  void Press(const std::string& text) { presses_.push_back(text); }
  // A repeat button stays held until Release.
  void Hold(const std::string& text) { held_[text] = true; }
  void Release(const std::string& text) { held_.erase(text); }
  // The next text field gets this text; the next slider this value.
  void Type(const std::string& text) { typed_ = text; }
  void Slide(float value) { slid_ = value; }
  // The next scroll view reports this position.
  void Scroll(engine::Vector2 position) { scrolled_ = position; }
  // Every scroll view lies here on the screen (what a press is tested against).
  void PlaceScrollViews(GuiRect r) { scrollRect_ = r; }
  // The next window comes back at this rectangle (a drag).
  void MoveWindow(GuiRect r) { moved_ = r; }
  const std::string& Clipboard() const { return clipboard_; }

  GuiRect Window(int id, const GuiRect& rect, const std::string& title, const std::function<void()>& content) override;
  void DragWindow(const GuiRect& strip) override;
  void Label(const std::string& text, const GuiOptions& o) override;
  bool Button(const std::string& text, const GuiOptions& o) override;
  bool ButtonAt(const GuiRect& r, const std::string& text) override;
  bool RepeatButton(const std::string& text, const GuiOptions& o) override;
  bool Toggle(bool on, const std::string& text, const GuiOptions& o) override;
  int Toolbar(int selected, const std::vector<std::string>& labels, const GuiOptions& o) override;
  float HorizontalSlider(float value, float min, float max, const GuiOptions& o) override;
  std::string TextField(const std::string& text, const GuiOptions& o) override;
  engine::Vector2 BeginScrollView(const engine::Vector2& position, const GuiOptions& o) override;
  void EndScrollView() override;
  GuiRect LastScrollViewRect() const override { return scrollRect_; }
  void BeginHorizontal(const GuiOptions& o) override;
  void EndHorizontal() override;
  void BeginVertical(const std::string& style, const GuiOptions& o) override;
  void EndVertical() override;
  void Space(float pixels) override;
  void FlexibleSpace() override;
  void SetScale(float scale) override { scale_ = scale; }
  float Scale() const override { return scale_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

 private:
  bool TakePress(const std::string& text);
  GuiCall& Add(std::string kind, std::string text, const GuiOptions& o = {});
  std::vector<GuiCall> calls_;
  std::vector<std::string> presses_;
  std::map<std::string, bool> held_;
  std::optional<std::string> typed_;
  std::optional<float> slid_;
  std::optional<engine::Vector2> scrolled_;
  std::optional<GuiRect> moved_;
  GuiRect scrollRect_;
  std::string clipboard_;
  float scale_ = 1;
};

}  // namespace GameFramework
