/*
 * Ties a world object to a VideoBtnCore, which makes the decisions and reports while this class
 * passes on lifecycle calls and supplies visibility and look. Awake loads the row, OnEnable sends
 * the show report and schedules the readiness report, and Start takes the first state and
 * subscribes to status messages. A Condition button skips the subscription and the schedule and
 * waits for CheckCanShowVideo. Update has to keep running, because the core's cool-downs end
 * there.
 */
#include "game/ads/video/ModelVideoBtn.h"

#include <any>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "framework/text/StringTools.h"
#include "game/ads/services/AdSdk.h"

namespace Tolvane {

using GameFramework::CLog;

VideoPlayCd& ModelVideoBtn::PlayCd() {
  static VideoPlayCd cd;
  // Each core holds a reference to cd, so the reset overwrites its contents in place and those
  // references stay good.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("ModelVideoBtn", [] { cd = {}; });
  return cd;
}

// The hooks capture this, so the button must stay at one address. They are only stored here and
// run later, which lets SetNotClickLook and ReportVideoNoLabel reach a subclass's override.
ModelVideoBtn::ModelVideoBtn()
    : core(PlayCd(), VideoBtnCore::Hooks{
                         [this](bool on) { gameObject().SetActive(on); },
                         [this] { return gameObject().activeInHierarchy(); },
                         nullptr,
                         [this](bool look) { SetNotClickLook(look); },
                         [this] { ReportVideoNoLabel(); },
                     }) {
  core.delayAlways = true;
}

void ModelVideoBtn::Awake() {
  core.LoadVideoBtnData();
  if (!core.btnData || core.btnData->showType == BtnShowType::Condition) gameObject().SetActive(false);
}

void ModelVideoBtn::OnEnable() {
  if (core.isAdsVideoOpen && core.btnData) {
    if (core.AutoCallBtnShow) VideoBtnShow(true);
    if (core.btnData->showType != BtnShowType::Condition) core.DelayMarkReady(1);
    return;
  }
  gameObject().SetActive(false);
}

void ModelVideoBtn::Start() {
  if (core.isAdsVideoOpen && core.btnData) {
    if (core.btnData->showType == BtnShowType::Condition) return;
    if (!listening_) {
      statusHandler_ = GameFramework::MsgDispatcher::EventHandler(
          [this](const GameFramework::ArgList& args) { OnVideoButtonStatus(args); });
      GameFramework::MsgDispatcher::AddEventListener("VideoButtonStatus", statusHandler_);
      listening_ = true;
    }
    // Asks for the present state directly, so the button does not depend on a first message to get
    // one.
    SetButtonState(AdSdk().IsVideoReadyOpen(true) ? BtnState::Active : BtnState::ActiveNotClick);
    return;
  }
  gameObject().SetActive(false);
}

void ModelVideoBtn::Update() { core.Update(); }

// Removal passes the same stored handler that was added, and the flag makes a second call
// harmless.
void ModelVideoBtn::StopListening() {
  if (!listening_) return;
  GameFramework::MsgDispatcher::RemoveEventListener("VideoButtonStatus", statusHandler_);
  listening_ = false;
}

void ModelVideoBtn::OnDestroy() {
  StopListening();
  core.DropEvents();
}

void ModelVideoBtn::OnMouseUpAsButton() {
  if (!UseThisMousDwon) return;
  engine::Debug::Log("点击OnMouseDown");
  ClickVideoBtn();
}

void ModelVideoBtn::ClickVideoBtn() { core.Click(); }

void ModelVideoBtn::OnVideoButtonStatus(const GameFramework::ArgList& args) {
  if (args.empty()) return;
  std::string status;
  // any_cast matches the exact type only, so both string forms are tried. A null pointer or
  // another type leaves the status empty, which changes nothing.
  if (auto* s = std::any_cast<std::string>(&args[0]))
    status = *s;
  else if (auto* c = std::any_cast<const char*>(&args[0]))
    status = *c ? *c : "";
  if (status == "0") {
    SetButtonState(BtnState::Hide);
  } else if (status == "1") {
    core.CurBtnState = BtnState::ActiveNotClick;
    SetNotClickLook(true);
  } else if (status == "2") {
    SetButtonState(BtnState::Active);
  }
}

void ModelVideoBtn::ResetVideoBtnData(int id) {
  if (id == core.videoID) {
    CLog::Log(GameFramework::Tools::StringTools::Format("设置的ID与已有的ID是一样的=[{0}]", {std::to_string(id)}));
    return;
  }
  core.videoID = id;
  core.isAdsVideoOpen = AdSdk().IsAdsVideoOpen();
  core.btnData = VideoBtnManager::GetVideoBtnData(id);
  // The object is only switched off here; a usable row does not switch it back on.
  if (!core.isAdsVideoOpen || !core.btnData) gameObject().SetActive(false);
}

}  // namespace Tolvane
