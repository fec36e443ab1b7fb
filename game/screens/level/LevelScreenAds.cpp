/*
 * Gives the level screens their ad seam: a default answer without ads, a desktop answer that moves
 * the time scale, and the shared wiring of a video button. ListenVideoBtn leads a click to the
 * seam's PlayVideo, and the outcome comes back through onResult. Both answers here call onResult
 * before PlayVideo returns, so a caller must be ready for it by then.
 */
#include "game/screens/level/LevelScreenAds.h"

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/CLog.h"
#include "game/screens/level/LevelPopIn.h"
#include "ui/input/UIExtension.h"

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
    // Answers false rather than staying silent, so a screen waiting for the result can go on
    // without a reward.
    if (onResult) onResult(false);
  }
  void ShowTimerInterst(const std::string&, bool) override {}
  bool IsCanShowTimerInters() override { return false; }
  bool IsGooglePlatform() override { return false; }
};

}  // namespace

void DesktopLevelScreenAds::ReportLevelPause() { engine::Time::SetTimeScale(0.0f); }
void DesktopLevelScreenAds::ReportLevelContinue(bool resume) {
  // With resume false the time scale is left alone: after a pause it stays 0 and the game remains
  // stopped.
  if (resume) engine::Time::SetTimeScale(1.0f);
}
// The quit report of a paused level resumes the game.
void DesktopLevelScreenAds::ReportGameQuit() { engine::Time::SetTimeScale(1.0f); }
void DesktopLevelScreenAds::PlayVideo(const char* label, std::function<void(bool)> onResult) {
  GameFramework::CLog::Log("desktop video watched: ", std::string(label ? label : ""));
  if (onResult) onResult(true);
}

void ILevelScreenAds::ListenVideoBtn(engine::Button* button, const char* label, std::function<void(bool)> onClick,
                                     std::function<void(bool)> onResult) {
  if (!button) return;
  engine::Ref<engine::Button> ref(button);
  // Copied because the click comes after this call has returned, when the caller's label may be
  // gone; null becomes an empty name.
  std::string name = label ? label : "";
  GameFramework::UIExtension::AddClick(button, [ref, name, onClick = std::move(onClick), onResult = std::move(onResult)] {
    auto* b = ref.Get();
    if (!b) return;
    // Read before onClick runs, so a handler that disables the button does not cancel this click's
    // video.
    const bool active = b->interactable();
    if (onClick)
      onClick(active);
    else
      PlayClick();
    // The seam at click time: its answer may have been replaced since.
    if (active) LevelScreenAds()->PlayVideo(name.c_str(), onResult);
  });
}

GameFramework::Seam<ILevelScreenAds>& LevelScreenAds() {
  static GameFramework::Seam<ILevelScreenAds> s("LevelScreenAds", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
