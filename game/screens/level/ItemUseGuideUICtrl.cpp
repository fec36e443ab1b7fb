/*
 * Plays a guide row as a looping demo. SetGuideData parses the row, LoadGuideDataCups builds tubes
 * or sticks, and StartGuideAnim shows one pour; for tubes the board then calls PushOver, which
 * waits out the gap and starts the next round, while the stick board loops by itself.
 * ClosePropGuideUI ends the loop and gives the real board its mode and pour speed back. The flags
 * loadGuideLving and isGuideAniming stop late callbacks from restarting a closed demo.
 */
#include "game/screens/level/ItemUseGuideUICtrl.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/control/StickGuideBoard.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/screens/level/ItemUseGuideUI.h"
#include "game/level/services/LevelThreeRatioServices.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

// Splits at underscores into at most four numbers; later parts are ignored and absent ones stay 0.
// "2_0_3_4" gives source 2, receiver 0, colour 3 and 4 layers, while "1_x_3" gives 1, 0, 3, 0.
GuideStepData GuideStepData::Parse(const std::string& text) {
  int v[4] = {0, 0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 4 && start <= text.size(); ++i) {
    // The last part has no underscore after it; find then returns npos, and min turns that into
    // the end of the text.
    const size_t end = std::min(text.find('_', start), text.size());
    const char* b = text.data() + start;
    const char* e = text.data() + end;
    int out = 0;
    auto [p, ec] = std::from_chars(b, e, out);
    // The whole part must be used up, so "3a" counts as 0, as do an empty part and a number too
    // big for int.
    v[i] = (ec == std::errc() && p == e) ? out : 0;
    // After the last part this is size + 1, which ends the loop.
    start = end + 1;
  }
  return {v[0], v[1], v[2], v[3]};
}

ItemUseGuideUICtrl::ItemUseGuideUICtrl() = default;

void ItemUseGuideUICtrl::SetGuideData(const AnimaGuideConfig& config, GuideAnimType type) {
  hasGuideData = true;
  guideConfig = config;
  guideCupDatas = config.cupDatas;
  guideSteps.clear();
  for (const auto& s : config.stepDatas) guideSteps.push_back(GuideStepData::Parse(s));
  // The table gives the gap in milliseconds and the timer takes seconds: 500 becomes 0.5. Dividing
  // by a float keeps the fraction.
  stepTimer.SetTimeV(config.animGapT / 1000.0f);
  guideAnimType = type;
  waterNum = config.waterNum;
  stepCursor = 0;
}

void ItemUseGuideUICtrl::LoadGuideDataCups(engine::RectTransform* root, std::function<void()> onLoaded) {
  guideRoot = root;
  onCupsLoaded = std::move(onLoaded);
  cups = guideConfig.cupLines;
  isLipstickModel = BoardLevelServices()->LipstickIsInModelState();
  // Remembered so that ClosePropGuideUI can put the mode back; it also picks the board used for
  // this demo.
  isStickModel = CupStickControl::HasInstance() && CupStickControl::Instance().isInModel;
  oriCupItemPath = CupCtrl::Instance().cupItem_ABPath;
  modesSaved_ = true;
  // No guide row: the pop-up binds its buttons at once over its own picture.
  if (!hasGuideData || guideCupDatas.empty() || !root) {
    OnCupsLoaded();
    return;
  }
  loadGuideLving = true;
  // The boards may finish loading after this controller is gone. The token dies with it, so the
  // callback checks it before touching this.
  std::weak_ptr<bool> alive = alive_;
  if (isStickModel) {
    StickGuideBoard::Instance().Load(
        root, guideCupDatas, cups, waterNum, [this](int i) { return GetPosIndex(i); },
        [this, alive] {
          if (alive.lock()) OnCupsLoaded();
        });
    return;
  }
  GuideBoard::Instance().Load(
      root, guideCupDatas, cups, waterNum,
      isLipstickModel ? "ui/MainMenu/items/LipStickCupItem" : "ui/MainMenu/items/cupitem", isLipstickModel,
      [this](int i) { return GetPosIndex(i); },
      [this, alive] {
        if (alive.lock()) OnCupsLoaded();
      });
}

void ItemUseGuideUICtrl::OnCupsLoaded() {
  GameFramework::CLog::Log("加载完成");
  // The pop-up gets its buttons first, so it can be closed while the demo runs. With no guide row
  // loadGuideLving stays false and no demo follows.
  if (onCupsLoaded) onCupsLoaded();
  if (loadGuideLving && !isGuideAniming && !guideSteps.empty()) StartGuideAnim();
}

void ItemUseGuideUICtrl::StartGuideAnim() {
  isGuideAniming = true;
  // The ball demo plays every step itself, on real time, in a loop.
  if (isStickModel) {
    std::vector<GuideBoard::Step> steps;
    for (const auto& s : guideSteps) steps.push_back({s.pIndex, s.rIndex, s.col, s.num});
    StickGuideBoard::Instance().Play(std::move(steps));
    return;
  }
  // The tube demo runs at normal time scale, whatever the level had set.
  engine::Time::SetTimeScale(1.0f);
  auto& board = GuideBoard::Instance();
  curPushSpeedRatio = 1;
  bool tapRule = false;
  switch (guideAnimType) {
    case GuideAnimType::TapGuide:
      SetTapState(true);
      LevelPopServices()->TapMarkInUse();
      tapRule = true;
      // This guide, like the triple-speed and preview ones, repeats its first step; only quick
      // pass and the stick demo go through the list.
      curGuideStep = guideSteps.front();
      break;
    case GuideAnimType::ThreeRatioGuide:
      SetTapState(false);
      curPushSpeedRatio = 3;
      curGuideStep = guideSteps.front();
      break;
    case GuideAnimType::QucikPassGuide: {
      SetTapState(false);
      const auto* s = ConfigMgr::Instance().settingConfig.get();
      curPushSpeedRatio = s ? static_cast<int>(s->QuickPassAddRatio) : 1;
      // Quick pass plays one step per round. With three steps the cursor goes 0, 1, 2, and at 3
      // the unfinished tubes are reset and it starts over.
      if (stepCursor >= static_cast<int>(guideSteps.size())) {
        board.ResetIncomplete();
        stepCursor = 0;
      }
      curGuideStep = guideSteps[static_cast<std::size_t>(stepCursor)];
      ++stepCursor;
      break;
    }
    case GuideAnimType::ComEffPreView:
      SetTapState(false);
      curGuideStep = guideSteps.front();
      break;
  }
  CupCtrl::Instance().AddCupPushSpRatio(curPushSpeedRatio);
  operateNum = curGuideStep.num;
  colorID = curGuideStep.col;
  board.isEffectPreview = guideAnimType == GuideAnimType::ComEffPreView;
  std::weak_ptr<bool> alive = alive_;
  // Set before ShowStep, so the end of this pour already has a listener.
  board.onPourOver = [this, alive] {
    if (alive.lock()) PushOver();
  };
  board.ShowStep({curGuideStep.pIndex, curGuideStep.rIndex, colorID, operateNum}, tapRule);
  if (guideAnimType == GuideAnimType::QucikPassGuide)
    if (auto* source = board.Tube(curGuideStep.pIndex)) {
      auto* row = source->parentRect();
      GameFramework::CLog::Log("StartAnim:" + (row ? row->gameObject().Name() : std::string()));
      if (row) row->SetAsLastSibling();
    }
}

// Ends one pour and schedules the next. Tap and triple-speed guides take the pour back at once and
// then wait; the preview waits first, so the finished tube stays in view; quick pass takes nothing
// back, since its next step builds on this one.
void ItemUseGuideUICtrl::PushOver() {
  if (!isGuideAniming) return;
  std::weak_ptr<bool> alive = alive_;
  const GuideAnimType type = guideAnimType;
  if (type == GuideAnimType::TapGuide || type == GuideAnimType::ThreeRatioGuide) ReadOneCupStep();
  // Clearing the timer first leaves a single pending round even if the board reports twice.
  stepTimer.RemoveTimeCount();
  stepTimer.AddTimeCount(nullptr, nullptr, [this, alive, type] {
    // The pop-up may have closed during the wait.
    if (!alive.lock() || !isGuideAniming) return;
    stepTimer.RemoveTimeCount();
    if (type == GuideAnimType::ComEffPreView) ReadOneCupStep();
    StartGuideAnim();
  });
}

void ItemUseGuideUICtrl::ReadOneCupStep() {
  auto& board = GuideBoard::Instance();
  if (board.tubes().empty() || guideSteps.empty()) return;
  const GuideStepData& first = guideSteps.front();
  // Built from the first step, which is the one just played in the guides that call this.
  board.PutBack({first.pIndex, first.rIndex, colorID, first.num}, guideAnimType == GuideAnimType::TapGuide);
}

void ItemUseGuideUICtrl::SetTapState(bool on) { GuideBoard::Instance().SetTapState(on); }

// Quick pass spreads its tubes over two rows, split by the first entry of cupLines: with 4 there,
// index 3 is row 0 column 3 and index 5 is row 1 column 1. Other guides use a single row.
std::pair<int, int> ItemUseGuideUICtrl::GetPosIndex(int index) const {
  if (guideAnimType == GuideAnimType::QucikPassGuide) {
    const int first = guideConfig.cupLines.empty() ? 0 : guideConfig.cupLines.front();
    if (index < first) return {0, index};
    return {1, index - first};
  }
  return {0, index};
}

int ItemUseGuideUICtrl::GetPushCupTopCol(bool flag) const {
  // In the tap guide a set flag asks for the colour one above: colour 3 gives 4, and 3 in the
  // other cases.
  return colorID + (flag && guideAnimType == GuideAnimType::TapGuide ? 1 : 0);
}

void ItemUseGuideUICtrl::StopLoadCupItemCor() {
  GuideBoard::Instance().StopLoad();
  StickGuideBoard::Instance().StopLoad();
}

void ItemUseGuideUICtrl::ClosePropGuideUI() {
  curPushSpeedRatio = 1;
  // Only what this guide saved goes back: a pop-up closed before its demo
  // loaded must not switch the ball board off.
  if (modesSaved_ && CupStickControl::HasInstance()) CupStickControl::Instance().isInModel = isStickModel;
  modesSaved_ = false;
  // Loading stops before the boards are cleared, so no tube arrives on an emptied board.
  StopLoadCupItemCor();
  isGuideAniming = false;
  loadGuideLving = false;
  stepTimer.RemoveTimeCount();
  guideRoot = nullptr;
  onCupsLoaded = nullptr;
  // The demo tubes and sticks go back to the pool (the ball demo's sequence
  // dies first); the board's sizes, rows and tube template come back.
  StickGuideBoard::Instance().Clear();
  GuideBoard::Instance().Clear();
  LevelPopServices()->PutBackLiftedTube();
  // The pour speed goes back to what triple speed or quick pass dictates.
  auto& three = LevelThreeRatioServices().Get();
  auto& play = LevelPopServices().Get();
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  // With triple speed switched on for the main screen, time left on its count reopens it at 3 and
  // no time left stops it. Otherwise a started triple speed gives its own ratio, and failing that
  // the speed is reset.
  if (d.isOpenThreeRatioCtrl && d.isOpenThreeRatioInMainFun) {
    if (three.CurTimeCount() > 0)
      three.OpenThreeRatio(3);
    else
      three.StopThreeRatio();
  } else if (d.isOpenThreeRatioCtrl && three.isStart()) {
    play.AddCupPushSpRatio(three.CurRatio());
  } else {
    play.ResetCupPushSpRatio();
  }
  // Runs last and overrides the choice above: after a quick-pass guide the speed is reset unless a
  // real quick pass is running.
  if (guideAnimType == GuideAnimType::QucikPassGuide && !play.startQuickPass()) play.ResetCupPushSpRatio();
}

const std::vector<std::unique_ptr<StickItemCtrl>>& ItemUseGuideUICtrl::stickItemCtrls() const {
  return StickGuideBoard::Instance().stickItemCtrls;
}

const engine::Sequence& ItemUseGuideUICtrl::stickSequence() const { return StickGuideBoard::Instance().stickSequence; }

std::shared_ptr<UI::MainMenu::ItemUseGuideUI> ItemUseGuideUICtrl::itemUseGuideUI() const {
  auto* m = UtilityHelper::UIModule();
  return m ? m->GetUI<UI::MainMenu::ItemUseGuideUI>() : nullptr;
}

}  // namespace Tolvane
