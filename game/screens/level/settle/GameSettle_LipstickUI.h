#pragma once
// The result of a won level of a lipstick run: the level's coins, the new
// lipstick flying into its slot in the box, a video for the coins times the
// run's ratio, and, when the box is complete, the box bonus, the box flying
// away and a second video before the player returns to the normal line.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "ui/core/BaseUI.h"

namespace GameFramework {
class FlyCoinAnima;
}

namespace Tolvane::UI::MainMenu {

class GameSettle_LipstickUI : public GameFramework::BaseUI {
 public:
  GameSettle_LipstickUI();
  ~GameSettle_LipstickUI() override;
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;

  void LayoutSlots(int count);
  void OnLipstickSpawned(engine::GameObject* go);
  void FlyNewLipstick();
  void OnLipstickArrived();
  void BindButtons();
  void HideButtons();
  void OnLevelVideoDelay();
  void OnNextLevelDelay();
  void OnNextLevelClick();
  void OnLevelVideoClick(bool active);
  void OnLevelVideoResult(bool ok);
  void FlyLevelCoins();
  void OnLevelCoinsFlown();
  void FlyBox();
  float GetBoxScale() const;
  void SetBoxScale(float s);
  void OnBoxFlown();
  void OnBoxVideoDelay();
  void OnBoxExitDelay();
  void OnBoxExitClick();
  void OnBoxVideoClick(bool active);
  void OnBoxVideoResult(bool ok);
  void FlyCoinsThenLeave();
  void LeaveLipstick();
  void RecycleLipsticks();

  int runLevelIndex = 0;
  bool boxComplete = false;
  std::vector<engine::Vector2> slotPositions;
  std::vector<engine::Ref<engine::RectTransform>> lipsticks;
  float slotWidth = 128;
  engine::Vector2 slotSize{128, 440};
  engine::Ref<engine::RectTransform> flyingLipstick;
  engine::Tween lipstickTween;
  NormalTimeHelper firstDelayTimer{TimeType::SecTimeCount_Engine, 0.5f, true};
  NormalTimeHelper secondDelayTimer{TimeType::SecTimeCount_Engine, 1.0f, true};
  // Gives the clicks back when no video answer comes within a second.
  NormalTimeHelper videoGiveBackTimer{TimeType::SecTimeCount_Engine, 1.0f, true};
  bool coinsFlown = false;
  bool lipstickArrived = false;
  bool isLeaving = false;
  engine::Vector2 boxStartPos{};
  engine::Vector2 boxFlyDir{};
  float boxFlyLength = 0;
  float lipstickFlyT = 0.7f;
  float boxFlyT = 0.9f;

 private:
  void SetGroupClicks(const char* group, bool on);
  void MoveCoinsTo(const char* outlet);
  // A video of the box (true) or level panel starts; its answer comes to OnVideoResult.
  void StartVideoWait(bool box);
  void OnVideoResult(bool box, bool ok);
  std::unique_ptr<GameFramework::FlyCoinAnima> coinFly_;
  // Which panel's video answer is awaited (none once the player has left).
  int videoPending_ = 0;
};

}  // namespace Tolvane::UI::MainMenu
