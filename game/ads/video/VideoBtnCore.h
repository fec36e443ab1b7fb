#pragma once
// What the two rewarded-video buttons share: the row and its report values,
// the click and play cool-downs, the click, the video result with its
// reports, the readiness reports and the button state. The button class
// supplies its object's visibility, its own click listeners and the look.

#include <functional>
#include <string>

#include "engine/ui/UIEvent.h"
#include "game/ads/video/VideoBtnManager.h"
#include "sdk/core/root/SDKOpenFunction.h"

namespace Tolvane {

using ZanthSDK::BtnState;

// An event with listeners taking one bool, made on first listener.
using VideoBtnEvent = engine::UIEvent<bool>;

// The play cool-down, one per button class.
struct VideoPlayCd {
  bool isPlayCd = false;
  float playCdEndTime = 0;
};

class VideoBtnCore {
 public:
  static constexpr int PlayCdSeconds = 5;
  static constexpr int ClickCdSeconds = 1;

  struct Hooks {
    std::function<void(bool)> setActive;      // switch the button's object on or off
    std::function<bool()> isActive;           // the object is switched on
    std::function<void()> engineClick;        // the engine button's own click, or empty
    std::function<void(bool)> setNotClickLook;
    std::function<void()> reportVideoNoLabel;
  };

  VideoBtnCore(VideoPlayCd& playCd, Hooks hooks) : playCd_(playCd), hooks_(std::move(hooks)) {}

  // Row loading: the SDK function state, then the row unless custom report
  // values are set.
  void LoadVideoBtnData();
  void PlayClickAudio();
  void Click();
  void OnVideoResult(const std::string& flag, bool success);
  void OnVideoSuccess();
  void VideoBtnShow(bool show);
  void SetButtonState(BtnState state);
  bool CheckCanShowVideo(bool loadRow);
  void MarkReportCreate();
  void MarkReportReady();
  // Starts the one-second readiness report (on game time).
  void DelayMarkReady(float seconds);
  // The per-frame step: cool-downs and the delayed readiness report.
  void Update();
  void SetVideoBtnData(const std::string& label, const std::string& p1, const std::string& p2);
  void AddVideoBtnEvent(std::function<void(bool)> fn);
  void AddVideoPlayCallBack(std::function<void(bool)> fn);
  void RemoveVideoBtnListeners();
  void DropEvents();

  std::unique_ptr<VideoBtnEvent> btnClickEvent;
  std::unique_ptr<VideoBtnEvent> videoPlayEvent;
  BtnState CurBtnState = BtnState::Active;
  int videoID = 0;
  const VideoBtnData* btnData = nullptr;
  BtnReportState btnReportState = BtnReportState::None;
  bool isAdsVideoOpen = true;
  bool AutoCallBtnShow = true;
  std::string reportLabel, videoParam1, videoParam2;
  bool hasCustomData = false;
  bool isClickCd = false;
  float clickCdEndTime = 0;
  // Set when the result arrives after the button was destroyed or hidden.
  bool isDestroyed = false;
  bool delayAlways = false;  // the world button restarts the delay even when hidden

 private:
  void Report(const char* op);
  VideoPlayCd& playCd_;
  Hooks hooks_;
  float delayReadyAt_ = -1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
