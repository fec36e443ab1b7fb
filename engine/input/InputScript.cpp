/*
 * Turns script text into frame-stamped input events and back, replays them and records them. Parse
 * and FormatLine share the kVerbs table, so a verb's arguments have the same layout when read and
 * when written. An InputScript takes a list of events and its Feed moves those due into the Input
 * queue, frame by frame; InputRecorder gathers events as Input applies them and writes them with
 * the same verbs. Replay walks the list once from front to back, so both Parse and the InputScript
 * constructor put it in frame order.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
using T = InputEvent::Type;

struct Verb {
  const char* name;
  T type;
  enum Args { XY, XYButton, FingerXY, Finger, Key, None } args;
};
// FormatLine looks a row up by type and uses it unchecked, so each InputEvent::Type needs a row
// here. The shorthands "tap" and "key" have none: Parse expands them, and they are written back as
// their two separate events.
const Verb kVerbs[] = {
    {"press", T::MouseDown, Verb::XYButton},  {"release", T::MouseUp, Verb::XYButton},
    {"move", T::MouseMove, Verb::XY},         {"touchdown", T::TouchDown, Verb::FingerXY},
    {"touchmove", T::TouchMove, Verb::FingerXY}, {"touchup", T::TouchUp, Verb::FingerXY},
    {"touchcancel", T::TouchCancel, Verb::Finger}, {"keydown", T::KeyDown, Verb::Key},
    {"keyup", T::KeyUp, Verb::Key},           {"wheel", T::Wheel, Verb::XY},
    {"quit", T::Quit, Verb::None},
};

// The last frame a script may name.
constexpr int kLastFrame = 100000000;

// Takes the whole word or fails: "12px" leaves characters over, and "inf" or "nan" would parse but
// are not finite. from_chars ignores the locale, so the decimal mark is a point on any machine.
bool ParseFloat(const std::string& s, float& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}
bool ParseInt(const std::string& s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// Gives the shortest text that reads back as the same float (0.1f becomes "0.1"), so a recorded
// position loses nothing.
std::string Num(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

std::vector<ScriptEvent> InputScript::Parse(const std::string& text) {
  std::vector<ScriptEvent> out;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    // A '#' cuts the line wherever it stands, even inside a word. A line left empty is passed over
    // without a warning but still counts in lineNo.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    auto bad = [&](const std::string& why) {
      Debug::LogWarning("input script line " + std::to_string(lineNo) + ": " + why + ", skipped");
    };
    int frame = 0;
    if (!ParseInt(w[0], frame) || frame < 1 || frame > kLastFrame) {
      bad("bad frame number");
      continue;
    }
    if (w.size() < 2) {
      bad("missing event");
      continue;
    }
    const std::string& verb = w[1];
    // Arguments after the frame and the verb: "5 press 10 20 1" has five words, so n is 3 and they
    // are w[2] to w[4].
    const size_t n = w.size() - 2;
    // A shorthand's second half falls on the next frame, which must be one a script may name too.
    if ((verb == "tap" || verb == "key") && frame == kLastFrame) {
      bad("no frame after the last for the " + verb + "'s release");
      continue;
    }
    // Shorthands: a tap is a press and a release a frame later; a key press likewise.
    if (verb == "tap") {
      float x, y;
      if (n != 2 || !ParseFloat(w[2], x) || !ParseFloat(w[3], y)) {
        bad("tap needs x y");
        continue;
      }
      out.push_back({frame, {T::MouseDown, {x, y}, 0, KeyCode::None}});
      out.push_back({frame + 1, {T::MouseUp, {x, y}, 0, KeyCode::None}});
      continue;
    }
    if (verb == "key") {
      auto k = n == 1 ? KeyFromName(w[2]) : std::nullopt;
      if (!k) {
        bad("unknown key");
        continue;
      }
      out.push_back({frame, {T::KeyDown, {}, 0, *k}});
      out.push_back({frame + 1, {T::KeyUp, {}, 0, *k}});
      continue;
    }
    const Verb* v = nullptr;
    for (auto& cand : kVerbs)
      if (verb == cand.name) v = &cand;
    if (!v) {
      bad("unknown event '" + verb + "'");
      continue;
    }
    ScriptEvent e{frame, {}};
    e.event.type = v->type;
    bool ok = true;
    switch (v->args) {
      case Verb::XY:
        ok = n == 2 && ParseFloat(w[2], e.event.position.x) && ParseFloat(w[3], e.event.position.y);
        break;
      case Verb::XYButton:
        // The button may be left out and then stays 0. The n == 2 test comes first so that w[4] is
        // read only when it exists.
        ok = (n == 2 || n == 3) && ParseFloat(w[2], e.event.position.x) && ParseFloat(w[3], e.event.position.y) &&
             (n == 2 || (ParseInt(w[4], e.event.button) && e.event.button >= 0 && e.event.button <= 2));
        break;
      case Verb::FingerXY:
        // The finger id travels in the event's button field and is written before the position,
        // where a mouse button comes after it.
        ok = n == 3 && ParseInt(w[2], e.event.button) && ParseFloat(w[3], e.event.position.x) &&
             ParseFloat(w[4], e.event.position.y);
        break;
      case Verb::Finger:
        ok = n == 1 && ParseInt(w[2], e.event.button);
        break;
      case Verb::Key: {
        auto k = n == 1 ? KeyFromName(w[2]) : std::nullopt;
        ok = k.has_value();
        if (ok) e.event.key = *k;
        break;
      }
      case Verb::None:
        ok = n == 0;
        break;
    }
    if (!ok) {
      bad("bad arguments for '" + verb + "'");
      continue;
    }
    out.push_back(e);
  }
  // A shorthand's release lands a frame ahead, so "5 tap 1 2" followed by "5 keydown a" leaves
  // frames 5, 6, 5. Sorting gives 5, 5, 6, and a stable sort keeps the events of one frame in
  // script order.
  std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return out;
}

std::string InputScript::FormatLine(const ScriptEvent& e) {
  std::string verb;
  const Verb* v = nullptr;
  for (auto& cand : kVerbs)
    if (cand.type == e.event.type) v = &cand;
  std::string line = std::to_string(e.frame) + " " + v->name;
  const auto& ev = e.event;
  switch (v->args) {
    case Verb::XY: line += " " + Num(ev.position.x) + " " + Num(ev.position.y); break;
    case Verb::XYButton:
      line += " " + Num(ev.position.x) + " " + Num(ev.position.y);
      // Parse assumes button 0 when none is given, so it is left out here.
      if (ev.button != 0) line += " " + std::to_string(ev.button);
      break;
    case Verb::FingerXY:
      line += " " + std::to_string(ev.button) + " " + Num(ev.position.x) + " " + Num(ev.position.y);
      break;
    case Verb::Finger: line += " " + std::to_string(ev.button); break;
    case Verb::Key: line += " " + KeyName(ev.key); break;
    case Verb::None: break;
  }
  return line;
}

std::string InputScript::Format(const std::vector<ScriptEvent>& events) {
  std::string out = "# tolvane input script: <frame> <event> <arguments>\n";
  for (auto& e : events) {
    // Key names with spaces are written with '_' so the line splits cleanly.
    std::string line = FormatLine(e);
    if (e.event.type == T::KeyDown || e.event.type == T::KeyUp) {
      // Finds the space after the verb so that only the key name is changed: in "12 keydown page
      // up" it is at index 10, and the line becomes "12 keydown page_up".
      auto cut = line.find(' ', line.find(' ') + 1);
      std::replace(line.begin() + cut + 1, line.end(), ' ', '_');
    }
    out += line + "\n";
  }
  return out;
}

// The list need not come from Parse, and Feed stops at the first event of a later frame, so an
// earlier one behind it would be held back.
InputScript::InputScript(std::vector<ScriptEvent> events) : events_(std::move(events)) {
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}
InputScript::~InputScript() = default;

// Sends events of skipped frames too: after Feed(5), Feed(8) queues those of 6, 7 and 8. next_
// only moves forward, so an event is queued once.
void InputScript::Feed(int frame) {
  while (next_ < events_.size() && events_[next_].frame <= frame) Input::QueueEvent(events_[next_++].event);
}

InputRecorder::InputRecorder() {
  // The listener captures this, so it must be removed before the recorder goes, and a copied
  // recorder would not be the one it fills.
  listener_ = Input::applied().Add([this](int frame, const InputEvent& e) { events_.push_back({frame, e}); });
}
InputRecorder::~InputRecorder() { Input::applied().Remove(listener_); }
std::string InputRecorder::Text() const { return InputScript::Format(events_); }

}  // namespace engine
