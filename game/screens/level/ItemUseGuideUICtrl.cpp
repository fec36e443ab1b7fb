#include "game/screens/level/ItemUseGuideUICtrl.h"

#include <algorithm>
#include <charconv>

#include "framework/CLog.h"
#include "game/screens/level/ItemUseGuideUI.h"
#include "game/screens/level/LevelPopServices.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

GuideStepData GuideStepData::Parse(const std::string& text) {
  int v[4] = {0, 0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 4 && start <= text.size(); ++i) {
    const size_t end = std::min(text.find('_', start), text.size());
    const char* b = text.data() + start;
    const char* e = text.data() + end;
    int out = 0;
    auto [p, ec] = std::from_chars(b, e, out);
    v[i] = (ec == std::errc() && p == e) ? out : 0;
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
  stepTimer.SetTimeV(config.animGapT / 1000.0f);
  guideAnimType = type;
  waterNum = config.waterNum;
  stepCursor = 0;
}

// The demo tubes would pour through the board's guide rules, which the board
// does not offer the screens yet: the pop-up's own picture stands for the
// demo and its buttons are bound at once.
void ItemUseGuideUICtrl::LoadGuideDataCups(engine::RectTransform* root, std::function<void()> onLoaded) {
  guideRoot = root;
  onCupsLoaded = std::move(onLoaded);
  cups = guideConfig.cupLines;
  if (!guideSteps.empty()) {
    curGuideStep = guideSteps.front();
    operateNum = curGuideStep.num;
    colorID = curGuideStep.col;
  }
  GameFramework::CLog::Log("加载完成");
  if (onCupsLoaded) onCupsLoaded();
}

std::pair<int, int> ItemUseGuideUICtrl::GetPosIndex(int index) const {
  if (guideAnimType == GuideAnimType::QucikPassGuide) {
    const int first = guideConfig.cupLines.empty() ? 0 : guideConfig.cupLines.front();
    if (index < first) return {0, index};
    return {1, index - first};
  }
  return {0, index};
}

int ItemUseGuideUICtrl::GetPushCupTopCol(bool flag) const {
  return colorID + (flag && guideAnimType == GuideAnimType::TapGuide ? 1 : 0);
}

void ItemUseGuideUICtrl::StopLoadCupItemCor() {}

void ItemUseGuideUICtrl::ClosePropGuideUI() {
  curPushSpeedRatio = 1;
  StopLoadCupItemCor();
  isGuideAniming = false;
  loadGuideLving = false;
  stepTimer.RemoveTimeCount();
  guideRoot = nullptr;
  onCupsLoaded = nullptr;
  LevelPopServices()->PutBackLiftedTube();
  // The pour speed goes back to what triple speed or quick pass dictates.
  auto& meta = LevelPopMeta().Get();
  auto& play = LevelPopServices().Get();
  if (meta.ThreeRatioIsStart()) {
    if (meta.ThreeRatioTimeLeft() > 0)
      meta.OpenThreeRatio(3);
    else
      meta.StopThreeRatio();
    play.AddCupPushSpRatio(meta.ThreeRatioCurRatio());
  } else {
    play.ResetCupPushSpRatio();
  }
  if (guideAnimType == GuideAnimType::QucikPassGuide && !play.startQuickPass()) play.ResetCupPushSpRatio();
}

std::shared_ptr<UI::MainMenu::ItemUseGuideUI> ItemUseGuideUICtrl::itemUseGuideUI() const {
  auto* m = UtilityHelper::UIModule();
  return m ? m->GetUI<UI::MainMenu::ItemUseGuideUI>() : nullptr;
}

}  // namespace Tolvane
