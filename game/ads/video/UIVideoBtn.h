#pragma once
// The rewarded-video button of the UI screens: shows the video's readiness,
// keeps its cool-downs, plays the video through the ads manager and raises
// its result to the screen, which grants the reward.

#include "engine/ui/Button.h"
#include "game/ads/video/VideoBtnCore.h"
#include "sdk/core/root/SDKOpenFunction.h"

namespace Tolvane {

class UIVideoBtn : public engine::Button, public ZanthSDK::IZanthVideoBtn {
 public:
  UIVideoBtn();

  void SetButtonState(BtnState state) override { if (core.btnData) core.SetButtonState(state); }
  void VideoBtnShow(bool show) override { core.VideoBtnShow(show); }
  virtual void SetNotClickLook(bool) {}
  virtual void ReportVideoNoLabel() {}
  virtual void PlayClickAudio() { core.PlayClickAudio(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnPointerClick(engine::PointerEventData& e) override;

  void AddVideoBtnEvent(std::function<void(bool)> fn) { core.AddVideoBtnEvent(std::move(fn)); }
  void AddVideoPlayCallBack(std::function<void(bool)> fn) { core.AddVideoPlayCallBack(std::move(fn)); }
  void RemoveVideoBtnListeners() { core.RemoveVideoBtnListeners(); }
  bool CheckCanShowVideo() { return core.CheckCanShowVideo(true); }
  void SetVideoBtnData(const std::string& l, const std::string& p1, const std::string& p2) {
    core.SetVideoBtnData(l, p1, p2);
  }
  void ResetVideoBtnData(int id);

  BtnState CurBtnState() const { return core.CurBtnState; }

  static VideoPlayCd& PlayCd();

  VideoBtnCore core;
  float enableCdEndTime = -1;

 private:
  engine::PointerEventData* pendingClick_ = nullptr;
};

}  // namespace Tolvane
