/*
 * Stands in for the on-screen GUI by writing calls into calls_ and answering them from input
 * queued beforehand. A control adds its record first, so the record holds the state as drawn, and
 * then looks for a queued answer. Presses wait in a list; typed text, slider value, scroll
 * position and window move have a single slot each, which a newer request replaces and the next
 * control of that kind empties. Queued input outlives BeginPass, which clears the calls alone. The
 * pointer behind Gui() lives here too.
 */
#include "debug/gui/GuiRecorder.h"

#include <algorithm>

namespace GameFramework {

namespace {
IDebugGui* g_current = nullptr;
}  // namespace

IDebugGui& Gui() {
  if (g_current) return *g_current;
  static GuiRecorder idle;  // outside any pass the calls go nowhere, and are not kept
  // Clearing at each Gui() call keeps the idle list from growing as long as the program runs.
  idle.BeginPass();
  return idle;
}

void SetGui(IDebugGui* gui) { g_current = gui; }

void GuiRecorder::BeginPass() { calls_.clear(); }

std::vector<std::string> GuiRecorder::Texts(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& c : calls_)
    if (c.kind == kind) out.push_back(c.text);
  return out;
}

std::vector<std::string> GuiRecorder::Toolbar(size_t n) const {
  // n drops at toolbars alone, as && stops at other kinds: with n = 1 the first toolbar makes it 0
  // and the second is returned.
  for (const auto& c : calls_)
    if (c.kind == "Toolbar" && n-- == 0) return c.labels;
  return {};
}

bool GuiRecorder::Drew(const std::string& kind, const std::string& text) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const GuiCall& c) { return c.kind == kind && c.text == text; });
}

bool GuiRecorder::TakePress(const std::string& text) {
  // "text##id" answers to its visible text and to the whole.
  const std::string visible = text.substr(0, text.find("##"));
  // One press answers one control: a queued "OK" goes to the first of "OK##a" and "OK##b" drawn,
  // and the other stays unpressed.
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const std::string& p) { return p == text || p == visible; });
  if (it == presses_.end()) return false;
  presses_.erase(it);
  return true;
}

GuiCall& GuiRecorder::Add(std::string kind, std::string text, const GuiOptions& o) {
  GuiCall c;
  c.kind = std::move(kind);
  c.text = text.substr(0, text.find("##"));
  c.options = o;
  calls_.push_back(std::move(c));
  // The reference holds until the next Add, which may move the vector's storage, so callers fill
  // in extra fields at once.
  return calls_.back();
}

GuiRect GuiRecorder::Window(int, const GuiRect& rect, const std::string& title, const std::function<void()>& content) {
  Add("Window", title);
  if (content) content();
  if (moved_) {
    GuiRect r = *moved_;
    moved_.reset();
    return r;
  }
  return rect;
}

void GuiRecorder::DragWindow(const GuiRect& strip) { Add("DragWindow", {}).value = strip.height; }
void GuiRecorder::Label(const std::string& text, const GuiOptions& o) { Add("Label", text, o); }
bool GuiRecorder::Button(const std::string& text, const GuiOptions& o) {
  Add("Button", text, o);
  return TakePress(text);
}
bool GuiRecorder::ButtonAt(const GuiRect& r, const std::string& text) {
  GuiOptions o;
  o.width = r.width;
  o.height = r.height;
  Add("Button", text, o);
  return TakePress(text);
}
bool GuiRecorder::RepeatButton(const std::string& text, const GuiOptions& o) {
  Add("RepeatButton", text, o);
  // Looked up by the whole text: a button drawn as "+##a" needs Hold("+##a"), not Hold("+").
  return held_.count(text) > 0;
}
bool GuiRecorder::Toggle(bool on, const std::string& text, const GuiOptions& o) {
  Add("Toggle", text, o).on = on;
  return TakePress(text) ? !on : on;
}
int GuiRecorder::Toolbar(int selected, const std::vector<std::string>& labels, const GuiOptions& o) {
  std::string joined;
  for (size_t i = 0; i < labels.size(); ++i) joined += (i ? "|" : "") + labels[i];
  GuiCall& c = Add("Toolbar", joined, o);
  c.labels = labels;
  c.selected = selected;
  for (size_t i = 0; i < labels.size(); ++i)
    if (TakePress(labels[i])) return static_cast<int>(i);
  return selected;
}
float GuiRecorder::HorizontalSlider(float value, float min, float max, const GuiOptions& o) {
  Add("Slider", {}, o).value = value;
  if (!slid_) return value;
  // std::clamp needs its bounds in order, so a slider running from 10 down to 0 is clamped between
  // 0 and 10.
  float v = std::clamp(*slid_, std::min(min, max), std::max(min, max));
  slid_.reset();
  return v;
}
std::string GuiRecorder::TextField(const std::string& text, const GuiOptions& o) {
  Add("TextField", text, o);
  if (!typed_) return text;
  std::string t = std::move(*typed_);
  // A moved-from optional still counts as set; without the reset the next field would take a
  // leftover text.
  typed_.reset();
  return t;
}
engine::Vector2 GuiRecorder::BeginScrollView(const engine::Vector2& position, const GuiOptions& o) {
  Add("ScrollView", {}, o).value = position.y;
  if (!scrolled_) return position;
  engine::Vector2 p = *scrolled_;
  scrolled_.reset();
  return p;
}
void GuiRecorder::EndScrollView() { Add("EndScrollView", {}); }
void GuiRecorder::BeginHorizontal(const GuiOptions& o) { Add("BeginHorizontal", {}, o); }
void GuiRecorder::EndHorizontal() { Add("EndHorizontal", {}); }
void GuiRecorder::BeginVertical(const std::string& style, const GuiOptions& o) { Add("BeginVertical", style, o); }
void GuiRecorder::EndVertical() { Add("EndVertical", {}); }
void GuiRecorder::Space(float pixels) { Add("Space", {}).value = pixels; }
void GuiRecorder::FlexibleSpace() { Add("FlexibleSpace", {}); }

}  // namespace GameFramework
