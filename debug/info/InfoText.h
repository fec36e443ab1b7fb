#pragma once
// The value texts shared by the information windows: flags, real numbers in
// shortest form, vectors and rectangles, and the special values.

#include <chrono>
#include <string>
#include <vector>

#include "debug/gui/DebugGui.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace CommonGameModule::Debugger {

struct Resolution {
  int width = 0, height = 0, refreshRate = 0;
};

namespace InfoText {
std::string Flag(bool on);
// The shortest decimal text that reads back as the same value.
std::string Real(double v);
std::string Fixed2(double v);
std::string Vector(const engine::Vector2& v);
std::string Vector(const engine::Vector3& v);
std::string RectText(const engine::Rect& r);
// The title line and the boxed group the rows are drawn in.
void BeginBox(const std::string& title);
void EndBox();
// A sample's local time, "yyyy-MM-dd HH:mm:ss".
std::string LocalTimeText(std::chrono::system_clock::time_point t);
// Options of a cell that many rows give the same width.
GameFramework::GuiOptions Width(float w);
}  // namespace InfoText

}  // namespace CommonGameModule::Debugger
