#pragma once
// The in-level tutorial: table-driven guide steps that point at a tube or a
// booster. A forced step lifts its target above a dark mask (GuideUI draws
// it) and chains to the next step when the target is used; a soft step lets
// the booster play its own tip. Steps start when a level starts, after some
// restarts, or after some seconds without a touch.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/DataManagerBase.h"

namespace Tolvane {

struct GuideConfig;

namespace GuideConst {
enum GuideStartType { Level = 0, ConfigArgs = 1 };
enum GuideTargetType { cup = 0, prop = 1 };
}  // namespace GuideConst

struct GuideData {
  int addCupGuideShowLevel = 0;
};

class GuideManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& json) override;
  GuideData guideData;
  bool isDataValid = true;
};

// Where the guide finds its targets and the level's state; the level screens
// answer once they are up (empty answers: no target, no level running).
struct GuideTargets {
  std::function<engine::RectTransform*()> addCupButton;
  std::function<engine::RectTransform*(int)> cupRect;
  std::function<bool()> levelRunning;  // MainFunUICtrl.isStartGame
  std::function<bool()> boosterGuideBusy;  // the booster tutorial board loads or animates
};

class GuideControl : public GameFramework::ControlBase<GuideControl>, public GameFramework::IControl {
 public:
  ~GuideControl() override { GameFramework::MsgDispatcher::RemoveEventListener("ClickCupItem", cupClick_); }
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;
  void OnDispose() override {}

  bool CheckGuide(int startType, int step, int param, int itemType);
  void RestartGuide(int startType);
  void GuideOver(int targetType, bool chain);
  bool IsForceGuide() const;
  bool IsPropGuideDue(int value);

  int AddGuideShowLevel() const;
  void SetAddGuideShowLevel(int v);

  GuideTargets targets;
  GuideManager* guideManager = nullptr;
  int curGuideStep = 1;
  const GuideConfig* curGuideConfig = nullptr;
  engine::Ref<engine::RectTransform> guideTarget;
  float idleTime = 0;

 private:
  void StartGuide();
  void SetGuideTarget();
  void OnCupClick(const GameFramework::ArgList& args);
  GameFramework::MsgDispatcher::EventHandler cupClick_ =
      GameFramework::MsgDispatcher::EventHandler::Bind(this, &GuideControl::OnCupClick);
  bool Busy() const { return targets.boosterGuideBusy && targets.boosterGuideBusy(); }
  bool activeUpdate_ = true;
  GuideData fallback_;  // the record while no manager is in the pool
};

}  // namespace Tolvane
