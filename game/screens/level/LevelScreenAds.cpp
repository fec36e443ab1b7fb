#include "game/screens/level/LevelScreenAds.h"

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "framework/CLog.h"

namespace Tolvane {
namespace {

// No ad layer: nothing pauses, no video is watched.
struct Unset final : ILevelScreenAds {
  void ReportLevelPause() override {}
  void ReportLevelContinue(bool) override {}
  void ReportGameQuit() override {}
  void ReportStartLeve(bool) override {}
  void ReportLevelRelive() override {}
  void ShowInsertAD(bool, bool) override {}
  void ShowQyxTimingInsertControlInsertAD() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void PlayVideo(const char*, std::function<void(bool)> onResult) override {
    if (onResult) onResult(false);
  }
  void ShowTimerInterst(const std::string&, bool) override {}
  bool IsCanShowTimerInters() override { return false; }
  bool IsGooglePlatform() override { return false; }
};

}  // namespace

void DesktopLevelScreenAds::ReportLevelPause() { engine::Time::SetTimeScale(0.0f); }
void DesktopLevelScreenAds::ReportLevelContinue(bool resume) {
  if (resume) engine::Time::SetTimeScale(1.0f);
}
// The quit report of a paused level resumes the game.
void DesktopLevelScreenAds::ReportGameQuit() { engine::Time::SetTimeScale(1.0f); }
void DesktopLevelScreenAds::PlayVideo(const char* label, std::function<void(bool)> onResult) {
  GameFramework::CLog::Log("desktop video watched: ", std::string(label ? label : ""));
  if (onResult) onResult(true);
}

GameFramework::Seam<ILevelScreenAds>& LevelScreenAds() {
  static GameFramework::Seam<ILevelScreenAds> s("LevelScreenAds", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
