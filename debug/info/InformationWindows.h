#pragma once
// The read-only device and engine pages of the overlay, and the quality page
// that also switches the quality level. Every value is read again each pass.

#include <string>
#include <vector>

#include "debug/core/ScrollableDebuggerWindowBase.h"
#include "debug/info/InfoText.h"
#include "engine/core/Rect.h"

namespace CommonGameModule::Debugger {

using GameFramework::ScrollableDebuggerWindowBase;

class SystemInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  static std::string GetBatteryLevelText(float level);

 protected:
  void DrawWindowContent() override;
};

class EnvironmentInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  // The shared row style stays as the other pages built it.
  void Initialize(const GameFramework::ArgList&) override {}

 protected:
  void DrawWindowContent() override;
};

class ScreenInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  static std::string GetResolutionText(const Resolution& r);
  static std::string GetResolutionsText(const std::vector<Resolution>& list);
  static std::string GetCutoutsText(const std::vector<engine::Rect>& cutouts);
  static std::string GetSleepTimeoutText(int seconds);

 protected:
  void DrawWindowContent() override;
};

class GraphicsInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  static std::string GetShaderModelText(int level);

 protected:
  void DrawWindowContent() override;
};

class SceneInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;
};

class PathInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;
};

class TimeInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  static std::string GetTimeScaleDescription(float scale);

 protected:
  void DrawWindowContent() override;
};

class QualityInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;

 private:
  bool applyExpensiveChanges = false;
};

// The heap figures of this process; the engine has no recording profiler.
class ProfilerInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;
};

class WebPlayerInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;
};

}  // namespace CommonGameModule::Debugger
