#pragma once
// What the level screens ask of the ad pacing and the SDK: pause and resume
// reports, interstitials, the banner and the revive report.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class Button;
}

namespace Tolvane {

class ILevelScreenAds {
 public:
  virtual ~ILevelScreenAds() = default;
  virtual void ReportLevelPause() = 0;
  virtual void ReportLevelContinue(bool resume) = 0;
  virtual void ReportGameQuit() = 0;
  virtual void ReportStartLeve(bool first) = 0;
  virtual void ReportLevelRelive() = 0;
  virtual void ShowInsertAD(bool restart, bool other) = 0;
  virtual void ShowQyxTimingInsertControlInsertAD() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // A rewarded video; the answer comes through the callback.
  virtual void PlayVideo(const char* label, std::function<void(bool)> onResult) = 0;
  // A layout's video button: onClick hears every click with whether a video
  // can start (may be empty), onResult the video's answer. Without the ads
  // owner's button, a click on an interactable button plays `label` through
  // PlayVideo (with the button sound when onClick is empty).
  virtual void ListenVideoBtn(engine::Button* button, const char* label, std::function<void(bool)> onClick,
                              std::function<void(bool)> onResult);
  // The timed interstitial of a key, whether one of placement 1 can show, and
  // the Google store build (which waits for its interstitial before closing).
  virtual void ShowTimerInterst(const std::string& key, bool pauseGame) = 0;
  virtual bool IsCanShowTimerInters() = 0;
  virtual bool IsGooglePlatform() = 0;
};

// A desktop without ads: no interstitial or banner exists, pause and resume
// move the time scale, a video counts as watched.
class DesktopLevelScreenAds : public ILevelScreenAds {
 public:
  void ReportLevelPause() override;
  void ReportLevelContinue(bool resume) override;
  void ReportGameQuit() override;
  void ReportStartLeve(bool) override {}
  void ReportLevelRelive() override {}
  void ShowInsertAD(bool, bool) override {}
  void ShowQyxTimingInsertControlInsertAD() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void PlayVideo(const char* label, std::function<void(bool)> onResult) override;
  void ShowTimerInterst(const std::string&, bool) override {}
  bool IsCanShowTimerInters() override { return false; }
  bool IsGooglePlatform() override { return false; }
};

GameFramework::Seam<ILevelScreenAds>& LevelScreenAds();

}  // namespace Tolvane
