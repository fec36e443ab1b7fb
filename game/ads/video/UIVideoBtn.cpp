/*
 * Lets an engine UI button run the shared video-button core. A pointer click is checked here,
 * handed to the core, and comes back through a hook for the engine button's own listeners.
 * Readiness arrives through the SDK binding made in Start, except for Condition buttons, which
 * CheckCanShowVideo drives. Update serves both the engine button and the core's timers.
 */
#include "game/ads/video/UIVideoBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "framework/text/StringTools.h"
#include "game/ads/services/AdSdk.h"

namespace Tolvane {

using GameFramework::CLog;

VideoPlayCd& UIVideoBtn::PlayCd() {
  static VideoPlayCd cd;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("UIVideoBtn", [] { cd = {}; });
  return cd;
}

UIVideoBtn::UIVideoBtn()
    : core(PlayCd(), VideoBtnCore::Hooks{
                         [this](bool on) { gameObject().SetActive(on); },
                         [this] { return gameObject().activeInHierarchy(); },
                         [this] {
                           // Null when the core is clicked without a pointer event; the engine
                           // listeners are then left out.
                           if (pendingClick_) engine::Button::OnPointerClick(*pendingClick_);
                         },
                         [this](bool look) { SetNotClickLook(look); },
                         [this] { ReportVideoNoLabel(); },
                     }) {}

void UIVideoBtn::Awake() {
  core.LoadVideoBtnData();
  if (!core.btnData || core.btnData->showType == BtnShowType::Condition) gameObject().SetActive(false);
}

void UIVideoBtn::OnEnable() {
  engine::Button::OnEnable();
  const float now = engine::Time::GameTime();
  // Quick off-and-on switching would repeat the show report. Enabled at game time 12, the button
  // ignores further enables until 12.5; the starting value of -1 lets the first one through.
  if (now < enableCdEndTime) {
    CLog::Log("激励视频多次激活，CD未好");
    return;
  }
  enableCdEndTime = now + 0.5f;
  if (core.isAdsVideoOpen && core.btnData) {
    if (core.AutoCallBtnShow) VideoBtnShow(true);
    if (core.btnData->showType != BtnShowType::Condition) core.DelayMarkReady(1);
    return;
  }
  gameObject().SetActive(false);
}

void UIVideoBtn::Start() {
  if (core.isAdsVideoOpen && core.btnData) {
    if (core.btnData->showType == BtnShowType::Condition) return;
    AdSdk().BindVideoBtn(this);
    return;
  }
  gameObject().SetActive(false);
}

void UIVideoBtn::Update() {
  engine::Button::Update();
  core.Update();
}

void UIVideoBtn::OnDestroy() { core.DropEvents(); }

void UIVideoBtn::OnPointerClick(engine::PointerEventData& e) {
  if (!core.btnData) return;
  // Like any button, one switched off by its screen takes no click.
  if (e.button != engine::PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  // The engine button's own click runs inside the shared click, after the
  // click event and before the video starts.
  pendingClick_ = &e;
  core.Click();
  // The event belongs to the caller, so the pointer must not outlive this call.
  pendingClick_ = nullptr;
}

void UIVideoBtn::ResetVideoBtnData(int id) {
  if (id == core.videoID) {
    CLog::Log(GameFramework::Tools::StringTools::Format("设置的ID与已有的ID是一样的=[{0}]", {std::to_string(id)}));
    return;
  }
  core.videoID = id;
  // Refreshes the ads state as well; with custom report values set, the load stops before it looks
  // up the new id.
  core.LoadVideoBtnData();
  if (!core.isAdsVideoOpen || !core.btnData) gameObject().SetActive(false);
}

}  // namespace Tolvane
