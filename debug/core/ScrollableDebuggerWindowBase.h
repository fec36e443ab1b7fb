#pragma once
// The base of most overlay windows: a scroll view around the content, and the
// shared row and byte-size helpers.

#include <cstdint>
#include <string>

#include "debug/core/IDebuggerWindow.h"
#include "debug/gui/DebugGui.h"
#include "engine/core/Vector2.h"

namespace GameFramework {

class ScrollableDebuggerWindowBase : public IDebuggerWindow {
 public:
  static constexpr float TitleWidth = 260;

  void Initialize(const ArgList& args) override;
  void Shutdown() override {}
  void OnEnter() override {}
  void OnLeave() override {}
  void OnUpdate(float, float) override {}
  void OnDraw() final;

  static void DrawItem(const std::string& title, const std::string& content);
  static std::string FormatByteSize(std::int64_t bytes);
  static const GuiStyle& itemStyle() { return s_ItemStyle; }

 protected:
  virtual void DrawWindowContent() = 0;
  engine::Vector2 m_ScrollPosition{0, 0};

 private:
  static inline GuiStyle s_ItemStyle{};
};

}  // namespace GameFramework
