#pragma once
// The rewarded-video button of an object in the game world, clicked through
// the mouse-up notification; its readiness comes from the bus message
// "VideoButtonStatus". Its play cool-down is shared by the world buttons only.

#include "engine/core/Behaviour.h"
#include "framework/MsgDispatcher.h"
#include "game/ads/video/VideoBtnCore.h"
#include "sdk/core/root/SDKOpenFunction.h"

namespace Tolvane {

class ModelVideoBtn : public engine::Behaviour, public ZanthSDK::IZanthVideoBtn {
 public:
  ModelVideoBtn();

  bool UseThisMousDwon = true;

  void SetButtonState(BtnState state) override { core.SetButtonState(state); }
  void VideoBtnShow(bool show) override { core.VideoBtnShow(show); }
  virtual void PlayClickAudio() { core.PlayClickAudio(); }
  // The mouse-up over the object's collider.
  virtual void OnMouseUpAsButton();
  virtual void SetNotClickLook(bool) {}
  virtual void ReportVideoNoLabel() {}

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ClickVideoBtn();
  void OnVideoButtonStatus(const GameFramework::ArgList& args);
  void AddVideoBtnEvent(std::function<void(bool)> fn) { core.AddVideoBtnEvent(std::move(fn)); }
  void AddVideoPlayCallBack(std::function<void(bool)> fn) { core.AddVideoPlayCallBack(std::move(fn)); }
  void RemoveVideoBtnListeners() { core.RemoveVideoBtnListeners(); }
  bool CheckCanShowVideo() { return core.CheckCanShowVideo(false); }
  void SetVideoBtnData(const std::string& l, const std::string& p1, const std::string& p2) {
    core.SetVideoBtnData(l, p1, p2);
  }
  void ResetVideoBtnData(int id);

  static VideoPlayCd& PlayCd();

  VideoBtnCore core;

 private:
  void StopListening();
  GameFramework::MsgDispatcher::EventHandler statusHandler_;
  bool listening_ = false;
};

}  // namespace Tolvane
