#pragma once
// The overlay's page "Other/Settings": restores the overlay's layout from the
// stored preferences when registered, stores every later change, and offers
// size, scale and reset controls.

#include "debug/core/ScrollableDebuggerWindowBase.h"

namespace GameFramework {

class SettingsWindow final : public ScrollableDebuggerWindowBase {
 public:
  void Initialize(const ArgList& args) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 protected:
  void DrawWindowContent() override;

 private:
  float m_LastIconX = 0, m_LastIconY = 0;
  float m_LastWindowX = 0, m_LastWindowY = 0, m_LastWindowWidth = 0, m_LastWindowHeight = 0;
  float m_LastWindowScale = 0;
  float m_ElementHeight = 40;
};

}  // namespace GameFramework
