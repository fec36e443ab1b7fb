#include "debug/info/QualityLevels.h"

#include "engine/core/FrameLoop.h"

namespace CommonGameModule::Debugger {
namespace {
constexpr int kDefaultLevel = 3;
int s_Level = kDefaultLevel;
int s_Changes = 0;
bool s_LastExpensive = false;
}  // namespace

const std::vector<std::string>& QualityLevels::names() {
  static const std::vector<std::string> kNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return kNames;
}

int QualityLevels::GetQualityLevel() { return s_Level; }

void QualityLevels::SetQualityLevel(int index, bool applyExpensiveChanges) {
  if (index < 0 || index >= static_cast<int>(names().size())) return;
  static const bool registered = [] {
    engine::FrameLoop::Instance().AddResetHandler(&QualityLevels::Reset);
    return true;
  }();
  (void)registered;
  s_Level = index;
  ++s_Changes;
  s_LastExpensive = applyExpensiveChanges;
}

int QualityLevels::changeCount() { return s_Changes; }
bool QualityLevels::lastApplyExpensiveChanges() { return s_LastExpensive; }

void QualityLevels::Reset() {
  s_Level = kDefaultLevel;
  s_Changes = 0;
  s_LastExpensive = false;
}

}  // namespace CommonGameModule::Debugger
