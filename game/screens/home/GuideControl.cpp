/*
 * Picks a guide row by start type, step and parameter, then either lifts its target above the mask
 * or flags a booster to play its own tip. CheckGuide selects and starts a step, GuideOver undoes
 * the lift or the flags, and a finished forced step goes back into CheckGuide for the next one.
 * The undo relies on curGuideConfig, guideTarget and the single Lifted record describing the same
 * step, so a lift must be ended by GuideOver before another begins.
 */
#include "game/screens/home/GuideControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

namespace {
constexpr int kTipItem = 3;
constexpr int kAddCup = 4;

GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }

void CloseGuideUI() {
  if (auto* ui = Ui(); ui && ui->GetUI("GuideUI")) ui->CloseForName("GuideUI");
}

// Any type but kAddCup selects the tip booster. A missing or locked booster gives null, so callers
// need just one check.
PropControlBase* Booster(int type) {
  auto& props = MainFunProps::Instance();
  PropControlBase* p = type == kAddCup ? static_cast<PropControlBase*>(props.addCup.get())
                                       : static_cast<PropControlBase*>(props.tip.get());
  return p && p->IsUnlock() ? p : nullptr;
}

// The engine orders canvases by their order alone, so a canvas "on the tip
// layer" takes its order within the band of the tip layer's node.
int TipLayerBase() {
  auto* ui = Ui();
  engine::Transform* node = ui ? ui->_GetUINode("UITip") : nullptr;
  auto* canvas = node ? node->gameObject().GetComponent<engine::Canvas>() : nullptr;
  // Without the UI module, the node or its canvas the band starts at 0.
  return canvas ? canvas->sortingOrder() : 0;
}

// What the lifted target looked like before the guide.
struct Lifted {
  // Tells GuideOver which undo applies: remove the added components, or put the saved layer and
  // order back.
  bool addedCanvas = false;
  int originSort = 0;
  std::string originLayName;
};
Lifted& LiftState() {
  static Lifted lifted;
  return lifted;
}
}  // namespace

// --- saved record ---

void GuideManager::UpdateDataCallBack(const std::string& json) {
  DataManagerBase::UpdateDataCallBack(json);
  isDataValid = true;
  guideData = {};
  if (json.empty()) return;
  try {
    auto j = nlohmann::json::parse(json);
    // A missing key gives 0. A value of the wrong type, or JSON that is not an object, throws and
    // lands in the same handler as malformed text.
    guideData.addCupGuideShowLevel = j.value("addCupGuideShowLevel", 0);
  } catch (const std::exception&) {
    GameFramework::CLog::Error("GuideData数据解析出错：" + json);
    MarkLocalDataDamaged();
    guideData = {};
  }
}

void GuideManager::OnSave() {
  if (!isDataValid) return;
  SaveLocalData(nlohmann::ordered_json{{"addCupGuideShowLevel", guideData.addCupGuideShowLevel}}.dump());
}

// --- control ---

void GuideControl::OnInit() {
  // With an empty pool guideManager stays null and the record lives in fallback_, in memory only.
  if (GameFramework::DataManagerPool::Instance().Count() > 0)
    guideManager = GameFramework::DataManagerPool::Instance().GetModel<GuideManager>();
  // A tap on a tube that is not complete ends the tube step (and chains to the next).
  GameFramework::MsgDispatcher::RemoveEventListener("ClickCupItem", cupClick_);
  GameFramework::MsgDispatcher::AddEventListener("ClickCupItem", cupClick_);
}

void GuideControl::OnCupClick(const GameFramework::ArgList&) { GuideOver(GuideConst::cup, true); }

int GuideControl::AddGuideShowLevel() const {
  return guideManager ? guideManager->guideData.addCupGuideShowLevel : fallback_.addCupGuideShowLevel;
}

void GuideControl::SetAddGuideShowLevel(int v) {
  GuideData& d = guideManager ? guideManager->guideData : fallback_;
  // An unchanged value returns here, which spares a save.
  if (d.addCupGuideShowLevel == v) return;
  d.addCupGuideShowLevel = v;
  if (guideManager) guideManager->OnSave();
}

bool GuideControl::IsForceGuide() const { return curGuideConfig && curGuideConfig->IsForceGuide == 1; }

// True means that a due row was handed to StartGuide, not that anything is on screen, since the
// target may be missing or the booster locked.
bool GuideControl::CheckGuide(int startType, int step, int param, int itemType) {
  auto* level = LevelControl::I();
  if (ProcessControl::I()->isVideoStickModel || Busy() || level->CurLevelModelType() != LevelModelType::NormalModel)
    return false;
  if (IsForceGuide() && step == 1) return false;  // a running forced guide is never replaced by a new first step
  curGuideStep = step;
  // Level starts ignore the caller's param, which is why the chained and restarted calls can pass
  // 0.
  if (startType == GuideConst::Level) param = level->CurLevelIndex();
  curGuideConfig = ConfigHelper::Instance().GetGuideConfig(startType, step, param, itemType);
  if (curGuideConfig) {
    const bool prop = curGuideConfig->GuideTargetType == GuideConst::prop;
    // Booster rows are due from their start value on, other rows on that value alone. With
    // GuideStartParam 5, a tube step starts on level 5 but not on level 6.
    if ((prop && IsPropGuideDue(param)) || (!prop && param == curGuideConfig->GuideStartParam)) {
      StartGuide();
      return true;
    }
    if (curGuideConfig->IsForceGuide == 1) curGuideConfig = nullptr;  // a soft row stays and waits
  }
  CloseGuideUI();
  return false;
}

bool GuideControl::IsPropGuideDue(int value) {
  if (!curGuideConfig) return false;
  const int target = curGuideConfig->GuideTargetParam;
  if (target == kTipItem) return value >= curGuideConfig->GuideStartParam;
  if (target != kAddCup) return false;
  if (curGuideConfig->IsForceGuide != 1) return value >= curGuideConfig->GuideStartParam;
  auto& props = MainFunProps::Instance();
  // One recorded use of the extra tube rules the forced guide out, whatever the level.
  if (props.addCup && !props.addCup->UseAddCupLevels().empty()) return false;
  // The later of the table's level and the saved one counts: with 8 in the table and 10 saved,
  // levels 8 and 9 wait and level 10 is due.
  if (value < std::max(curGuideConfig->GuideStartParam, AddGuideShowLevel())) return false;
  auto* level = LevelControl::I();
  if (level->CurIsMaskLevel()) {
    // A masked level puts the guide off by one. On level 10 the record becomes 11, so the check
    // above fails until level 11, which postpones again if it is masked too.
    SetAddGuideShowLevel(level->CurLevelIndex() + 1);
    return false;
  }
  return true;
}

void GuideControl::StartGuide() {
  if (Busy() || !curGuideConfig) return;
  if (curGuideConfig->IsForceGuide == 1) {
    // The target has to be set before GuideUI opens or refreshes, because that screen places its
    // hand from guideTarget.
    SetGuideTarget();
    if (!guideTarget) {
      // A step whose target can't be found is ended and chained, so it does not hold up the steps
      // behind it.
      GuideOver(curGuideConfig->GuideTargetType, true);
      return;
    }
    auto* ui = Ui();
    if (!ui) return;
    if (auto open = ui->GetUI("GuideUI"))
      open->Refresh();
    else
      ui->Open("Tolvane.UI.MainMenu", "GuideUI");
    return;
  }
  const int target = curGuideConfig->GuideTargetParam;
  if (target != kAddCup && target != kTipItem) return;
  if (auto* p = Booster(target)) p->isShowTipGuide = true;
}

void GuideControl::SetGuideTarget() {
  if (Busy() || !curGuideConfig) return;
  guideTarget = nullptr;
  if (curGuideConfig->GuideTargetType == GuideConst::prop) {
    if (curGuideConfig->GuideTargetParam == kAddCup && targets.addCupButton) guideTarget = targets.addCupButton();
  } else if (targets.cupRect) {
    guideTarget = targets.cupRect(curGuideConfig->GuideTargetParam);
  }
  engine::RectTransform* t = guideTarget.Get();
  if (!t) return;
  Lifted& lifted = LiftState();
  auto* canvas = t->gameObject().GetComponent<engine::Canvas>();
  if (!canvas) {
    // A canvas of its own lets the target be sorted apart from its parent. The raycaster is added
    // and removed together with it.
    canvas = t->gameObject().AddComponent<engine::Canvas>();
    t->gameObject().AddComponent<engine::GraphicRaycaster>();
    lifted.addedCanvas = true;
  } else {
    lifted.addedCanvas = false;
    lifted.originLayName = canvas->sortingLayerName();
    lifted.originSort = canvas->sortingOrder();
    GameFramework::CLog::Log("SetGuideTarget:" + lifted.originLayName + ":" + std::to_string(lifted.originSort));
  }
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName("UITip");
  // The target sits 11 above the tip layer's base: a base of 500 gives order 511.
  canvas->SetSortingOrder(TipLayerBase() + 11);
}

void GuideControl::GuideOver(int targetType, bool chain) {
  if (Busy()) return;
  // This runs before the type check, so a tube tap closes the screen even when the current row
  // points at a booster.
  CloseGuideUI();
  if (!curGuideConfig || curGuideConfig->GuideTargetType != targetType) return;
  if (curGuideConfig->IsForceGuide == 1) {
    if (engine::RectTransform* t = guideTarget.Get()) {
      Lifted& lifted = LiftState();
      if (lifted.addedCanvas) {
        // The raycaster goes before the canvas it works on. Removal is immediate because the
        // chained CheckGuide below may lift the same target within this call, and a canvas still
        // waiting for removal would be taken for the target's own.
        if (auto* r = t->gameObject().GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(r);
        if (auto* c = t->gameObject().GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(c);
        lifted.addedCanvas = false;
      } else if (auto* c = t->gameObject().GetComponent<engine::Canvas>()) {
        c->SetSortingLayerName(lifted.originLayName);
        c->SetSortingOrder(lifted.originSort);
      }
    }
    guideTarget = nullptr;
    if (chain) {
      // curGuideConfig must still be set here, as it supplies the start type for the next step.
      CheckGuide(curGuideConfig->GuideStartType, curGuideStep + 1, 0, kAddCup);
      return;
    }
  } else {
    // Both flags are cleared without asking which booster was shown. Soft steps do not chain,
    // whatever the caller passes.
    for (int t : {kAddCup, kTipItem})
      if (auto* p = Booster(t)) p->isShowTipGuide = false;
  }
  curGuideConfig = nullptr;
}

void GuideControl::RestartGuide(int startType) {
  if (curGuideConfig) GuideOver(curGuideConfig->GuideTargetType, false);
  // GuideOver returns early while Busy, so the row is dropped here as well. A forced row left
  // behind would make later CheckGuide calls refuse step 1.
  curGuideConfig = nullptr;
  CheckGuide(startType, 1, 0, kAddCup);
}

void GuideControl::Updata(float, float realElapse) {
  auto& props = MainFunProps::Instance();
  const bool running = targets.levelRunning && targets.levelRunning();
  if (running && props.tip && props.tip->IsUnlock() && props.tip->mainFunPropItem) {
    idleTime += realElapse;
    // Idle seconds are cut to whole numbers, so 7.9 counts as 7. A forced guide in progress is not
    // disturbed, since CheckGuide refuses step 1 then.
    if (CheckGuide(GuideConst::ConfigArgs, 1, static_cast<int>(idleTime), kTipItem)) idleTime = 0;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    // A touch ends a soft booster step, while forced steps wait for their own target. The idle
    // count restarts in both cases.
    if (curGuideConfig && curGuideConfig->IsForceGuide != 1) GuideOver(GuideConst::prop, true);
    idleTime = 0;
  }
}

}  // namespace Tolvane
