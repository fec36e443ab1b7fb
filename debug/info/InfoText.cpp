/*
 * Turns values into the texts of the information rows and wraps the GUI calls that group them;
 * nothing is kept between calls.
 */
#include "debug/info/InfoText.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "debug/gui/DebugGui.h"

namespace CommonGameModule::Debugger::InfoText {

std::string Flag(bool on) { return on ? "True" : "False"; }

std::string Real(double v) {
  char buf[64];
  // to_chars writes no terminating zero, so the end comes from r.ptr. The shortest form of a
  // double fits easily in 64 characters.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string Fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string Vector(const engine::Vector2& v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ")"; }

std::string Vector(const engine::Vector3& v) {
  return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ", " + Fixed2(v.z) + ")";
}

std::string RectText(const engine::Rect& r) {
  return "(x:" + Fixed2(r.x) + ", y:" + Fixed2(r.y) + ", width:" + Fixed2(r.width) + ", height:" + Fixed2(r.height) +
         ")";
}

// The title is drawn before the group opens, so it sits above the box. Each call needs a matching
// EndBox.
void BeginBox(const std::string& title) {
  GameFramework::Gui().Label(title);
  GameFramework::Gui().BeginVertical("box");
}

void EndBox() { GameFramework::Gui().EndVertical(); }

std::string LocalTimeText(std::chrono::system_clock::time_point t) {
  const std::time_t c = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  // Fills the local tm, where localtime would share a static one.
  localtime_r(&c, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

GameFramework::GuiOptions Width(float w) {
  GameFramework::GuiOptions o;
  o.width = w;
  return o;
}

}  // namespace CommonGameModule::Debugger::InfoText
