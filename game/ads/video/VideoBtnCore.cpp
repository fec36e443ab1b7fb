/*
 * Carries a rewarded-video button from click to result. Click passes two cool-downs, tells the
 * listeners, and starts the video only in the Active state; the SDK's callback then leads to
 * OnVideoResult, which reports before it tells the play listeners. Beside this runs the readiness
 * tracking, Create and then Ready, started by a delay or by CheckCanShowVideo. Update ends the
 * cool-downs and fires the delay, so it must be called every frame.
 */
#include "game/ads/video/VideoBtnCore.h"

#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/StringTools.h"
#include "game/ads/online/OnLineConfigBase.h"
#include "game/ads/services/AdGame.h"
#include "game/ads/services/AdSdk.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
std::string Fmt(const std::string& text, const std::vector<std::string>& args) {
  return GameFramework::Tools::StringTools::Format(text, args);
}
std::string Secs(float s) { return OnlineText::Float(s); }
}  // namespace

void VideoBtnCore::LoadVideoBtnData() {
  isAdsVideoOpen = AdSdk().IsAdsVideoOpen();
  // The ads state above is refreshed even with custom values; the row and the report texts are
  // then left as they are.
  if (hasCustomData) return;
  btnData = VideoBtnManager::GetVideoBtnData(videoID);
  reportLabel = btnData ? btnData->ReportLable : std::string();
  videoParam1 = btnData ? btnData->Video_param1 : std::string();
  videoParam2 = btnData ? btnData->Video_param2 : std::string();
}

void VideoBtnCore::PlayClickAudio() {
  if (btnData && btnData->AudioId != -1) AdGame().PlayAudio(btnData->AudioId);
}

void VideoBtnCore::Click() {
  if (!btnData) return;
  PlayClickAudio();
  const float now = engine::Time::UnscaledTime();
  // Checked after the sound, so a refused click is still heard.
  if (playCd_.isPlayCd) {
    CLog::Log(Fmt("目前正处于视频播放CD中:{0}", {Secs(playCd_.playCdEndTime - now)}));
    return;
  }
  if (isClickCd) {
    CLog::Log(Fmt("目前正处于视频点击CD中{0}", {Secs(clickCdEndTime - now)}));
    return;
  }
  isClickCd = true;
  // A click accepted at 10 blocks this button until a frame after 11. If it starts a video, each
  // button sharing playCd_ is blocked until a frame after 15.
  clickCdEndTime = now + ClickCdSeconds;
  AdSdk().TrackVideo(3);
  Report("NewReportVideoClick");
  const bool active = CurBtnState == BtnState::Active;
  // Listeners also hear clicks made while no video can play, and get false for them.
  if (btnClickEvent) btnClickEvent->Invoke(active);
  if (hooks_.engineClick) hooks_.engineClick();
  // Read again rather than taken from active, because a listener may have changed the state.
  if (CurBtnState != BtnState::Active) return;
  playCd_.isPlayCd = true;
  playCd_.playCdEndTime = now + PlayCdSeconds;
  Report("NewReportVideoPlay");
  // The callback may come after this core is freed. The weak pointer expires with alive_, so it is
  // tested before any member is touched.
  std::weak_ptr<bool> alive = alive_;
  AdSdk().ShowVide(static_cast<int>(btnData->VideFlag), [this, alive](const std::string& flag, bool ok) {
    if (alive.expired()) return;  // the button is gone: nobody to tell
    OnVideoResult(flag, ok);
  });
}

void VideoBtnCore::OnVideoResult(const std::string&, bool success) {
  // Only a MultipleShow button starts a new readiness round after a video. Unless delayAlways is
  // set, it must also be neither destroyed nor hidden.
  if (btnData && btnData->showType == BtnShowType::MultipleShow) {
    btnReportState = BtnReportState::None;
    if (delayAlways || (!isDestroyed && (!hooks_.isActive || hooks_.isActive()))) DelayMarkReady(1);
  }
  if (success)
    OnVideoSuccess();
  else
    Report("NewReportVideoFail");
  if (videoPlayEvent) videoPlayEvent->Invoke(success);
}

void VideoBtnCore::OnVideoSuccess() {
  Report("NewReportVideoSuccess");
  const int flag = btnData ? static_cast<int>(btnData->VideFlag) : -1;
  // With VideFlag 1, game G and label L, the events are "videoalive" labelled G and then
  // "videoalive_G" labelled L. Without a label the second is replaced by the hook.
  const std::string key = flag == 0 ? "videoreward" : flag == 1 ? "videoalive" : flag == 2 ? "videounlock" : "";
  const std::string game = GameFramework::AppSetting::MineGameName();
  AdSdk().ReportEvent(key, game, 1);
  if (!btnData || btnData->ReportLable.empty()) {
    if (hooks_.reportVideoNoLabel) hooks_.reportVideoNoLabel();
  } else {
    AdSdk().ReportEvent(key + "_" + game, btnData->ReportLable, 1);
  }
}

void VideoBtnCore::VideoBtnShow(bool show) {
  const bool ready = AdSdk().IsVideoReady();
  if (!show)
    AdSdk().VideoReport("NewReportVideoUnable", reportLabel, "", "");
  else if (ready)
    Report("NewReportVideoShow");
  else
    AdSdk().VideoReport("NewReportVideoNoAds", reportLabel, "", "");
}

void VideoBtnCore::SetButtonState(BtnState state) {
  CurBtnState = state;
  switch (state) {
    case BtnState::Active:
      if (hooks_.setNotClickLook) hooks_.setNotClickLook(false);
      // Ready is reported only after Create, so repeated Active calls do not count twice.
      if (btnReportState == BtnReportState::Create) MarkReportReady();
      break;
    case BtnState::ActiveNotClick:
      if (hooks_.setNotClickLook) hooks_.setNotClickLook(true);
      break;
    case BtnState::Hide:
      if (hooks_.setActive) hooks_.setActive(false);
      break;
  }
}

bool VideoBtnCore::CheckCanShowVideo(bool loadRow) {
  if (loadRow) LoadVideoBtnData();
  if (!isAdsVideoOpen || !btnData) return false;
  // Other show types count as showable without asking whether a video is ready.
  if (btnData->showType != BtnShowType::Condition) return true;
  MarkReportCreate();
  const bool ready = AdSdk().IsVideoReadyOpen(true);
  // A Condition button is visible only while a video is ready, so this both shows and hides it.
  if (hooks_.setActive) hooks_.setActive(ready);
  CurBtnState = ready ? BtnState::Active : BtnState::ActiveNotClick;
  if (!ready) return false;
  MarkReportReady();
  return true;
}

void VideoBtnCore::MarkReportCreate() {
  AdSdk().TrackVideo(1);
  btnReportState = BtnReportState::Create;
}

void VideoBtnCore::MarkReportReady() {
  AdSdk().TrackVideo(2);
  btnReportState = BtnReportState::Ready;
}

// Holds one pending time, so a newer call replaces the older one. Called with 1 at game time 20,
// it fires on the first frame at or after 21.
void VideoBtnCore::DelayMarkReady(float seconds) { delayReadyAt_ = engine::Time::GameTime() + seconds; }

void VideoBtnCore::Update() {
  const float now = engine::Time::UnscaledTime();
  if (isClickCd && now > clickCdEndTime) isClickCd = false;
  // The first button of the class to update ends this for all of them.
  if (playCd_.isPlayCd && now > playCd_.playCdEndTime) playCd_.isPlayCd = false;
  if (delayReadyAt_ >= 0 && engine::Time::GameTime() >= delayReadyAt_) {
    delayReadyAt_ = -1;
    MarkReportCreate();
    if (AdSdk().IsVideoReadyOpen(false)) MarkReportReady();
  }
}

void VideoBtnCore::SetVideoBtnData(const std::string& label, const std::string& p1, const std::string& p2) {
  reportLabel = label;
  videoParam1 = p1;
  videoParam2 = p2;
  // Later loads keep btnData as it is now, so the row should be loaded before this call.
  hasCustomData = true;
}

void VideoBtnCore::AddVideoBtnEvent(std::function<void(bool)> fn) {
  if (!btnClickEvent) btnClickEvent = std::make_unique<VideoBtnEvent>();
  btnClickEvent->AddListener(std::move(fn));
}

void VideoBtnCore::AddVideoPlayCallBack(std::function<void(bool)> fn) {
  if (!videoPlayEvent) videoPlayEvent = std::make_unique<VideoBtnEvent>();
  videoPlayEvent->AddListener(std::move(fn));
}

void VideoBtnCore::RemoveVideoBtnListeners() {
  if (btnClickEvent) btnClickEvent->RemoveAllListeners();
  if (videoPlayEvent) videoPlayEvent->RemoveAllListeners();
}

void VideoBtnCore::DropEvents() {
  // A result that arrives after this is still reported, but no listener is left to hear it.
  isDestroyed = true;
  btnClickEvent.reset();
  videoPlayEvent.reset();
  delayReadyAt_ = -1;
}

void VideoBtnCore::Report(const char* op) { AdSdk().VideoReport(op, reportLabel, videoParam1, videoParam2); }

}  // namespace Tolvane
