/*
 * Wraps each window's own content in a scroll view and supplies title-and-value rows in one item
 * style that all such windows share.
 */
#include "debug/core/ScrollableDebuggerWindowBase.h"

#include <cstdio>

namespace GameFramework {

// The style is static, so each window's Initialize writes the same values again.
void ScrollableDebuggerWindowBase::Initialize(const ArgList&) {
  GuiStyle s;
  s.fontSize = 15;
  s.r = s.g = s.b = s.a = 1;
  s_ItemStyle = s;
}

void ScrollableDebuggerWindowBase::OnDraw() {
  m_ScrollPosition = Gui().BeginScrollView(m_ScrollPosition);
  DrawWindowContent();
  Gui().EndScrollView();
}

void ScrollableDebuggerWindowBase::DrawItem(const std::string& title, const std::string& content) {
  Gui().BeginHorizontal();
  GuiOptions t;
  t.width = TitleWidth;
  t.style = &s_ItemStyle;
  Gui().Label(title, t);
  GuiOptions c;
  c.style = &s_ItemStyle;
  Gui().Label(content, c);
  Gui().EndHorizontal();
}

std::string ScrollableDebuggerWindowBase::FormatByteSize(std::int64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " Bytes";
  static const char* const kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
  int unit = 0;
  // Each step up needs ten more bits; the last unit takes everything from 2^60.
  while (unit < 5 && bytes >= (std::int64_t{1} << (10 * (unit + 2)))) ++unit;
  // The divisor belongs to the chosen unit: 1536 stays at unit 0 and gives "1.50 KB", while
  // 1048576 moves to unit 1 and gives "1.00 MB".
  const float value = static_cast<float>(bytes) / static_cast<float>(std::int64_t{1} << (10 * (unit + 1)));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f %s", static_cast<double>(value), kUnits[unit]);
  return buf;
}

}  // namespace GameFramework
