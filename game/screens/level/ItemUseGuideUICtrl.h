#pragma once
// The scripted demo of the guide pop-ups: the guide row with its parsed
// pours, the demo's state flags the board reads, and putting the board's
// pour speed back when a guide pop-up closes.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/config/BoardTables.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/SingleClass.h"

namespace engine {
class RectTransform;
class Sequence;
}  // namespace engine

namespace Tolvane {

class StickItemCtrl;

namespace UI::MainMenu {
class ItemUseGuideUI;
}

enum class GuideAnimType { TapGuide = 0, ThreeRatioGuide = 1, QucikPassGuide = 2, ComEffPreView = 3 };

struct GuideStepData {
  int pIndex = 0, rIndex = 0, col = 0, num = 0;
  // "source_receiver_colour_layers"; a part that is not an integer gives 0.
  static GuideStepData Parse(const std::string& text);
};

class ItemUseGuideUICtrl : public SingleClass<ItemUseGuideUICtrl> {
 public:
  ItemUseGuideUICtrl();

  void SetGuideData(const AnimaGuideConfig& config, GuideAnimType type);
  void LoadGuideDataCups(engine::RectTransform* root, std::function<void()> onLoaded);
  // The board calls it when a demo pour ends (in the preview, when the
  // completed tube's cap has landed).
  void PushOver();
  void ReadOneCupStep();
  void SetTapState(bool on);
  // Row and column of demo tube index.
  std::pair<int, int> GetPosIndex(int index) const;
  int GetPushCupTopCol(bool flag) const;
  void ClosePropGuideUI();
  void StopLoadCupItemCor();
  std::shared_ptr<UI::MainMenu::ItemUseGuideUI> itemUseGuideUI() const;
  // The ball demo's sticks and its looping sequence, held by the stick guide board.
  const std::vector<std::unique_ptr<StickItemCtrl>>& stickItemCtrls() const;
  const engine::Sequence& stickSequence() const;

  bool hasGuideData = false;
  AnimaGuideConfig guideConfig;
  std::vector<std::string> guideCupDatas;
  std::vector<GuideStepData> guideSteps;
  GuideStepData curGuideStep;
  int stepCursor = 0;
  GuideAnimType guideAnimType = GuideAnimType::TapGuide;
  int waterNum = 0;
  std::vector<int> cups;
  int operateNum = 0, colorID = 0;
  int curPushSpeedRatio = 1;
  NormalTimeHelper stepTimer{TimeType::SecTimeCount_Engine, 0.0f, false};
  engine::Ref<engine::RectTransform> guideRoot;
  std::function<void()> onCupsLoaded;
  bool loadGuideLving = false, isGuideAniming = false;
  bool isStickModel = false, isLipstickModel = false;
  std::string oriCupItemPath;

 private:
  void StartGuideAnim();
  void OnCupsLoaded();
  // The ball mode flag and template path hold this guide's saved values.
  bool modesSaved_ = false;
  // Timers and the board's call back outlive nothing: a reset controller ignores them.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
