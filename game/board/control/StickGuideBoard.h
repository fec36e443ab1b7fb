#pragma once
// The guide pop-ups' demo board on the ball board: a few real sticks loaded
// into a pop-up over the level, whose balls hop from stick to stick along the
// scripted steps in one looping tween sequence. Every loop starts from the
// balls as they were loaded. The level's board sizes are borrowed through
// GuideBoard and put back by it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "game/board/control/GuideBoard.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class PickItem;
class StickItemCtrl;

class StickGuideBoard {
 public:
  static StickGuideBoard& Instance();
  ~StickGuideBoard();

  // Seconds of one hop leg, and the pause after each step.
  static constexpr float kLegT = 0.05f;
  static constexpr float kStepGapT = 0.1f;
  // Balls on a stick that the demo shows as complete.
  static constexpr int kFullBalls = 4;

  // Builds one stick per ball string under the rows of root, one a frame;
  // onLoaded runs once the last stick is made.
  void Load(engine::RectTransform* root, std::vector<std::string> waters, std::vector<int> rows, int capacity,
            GuideBoard::PlaceAt placeAt, std::function<void()> onLoaded);
  void StopLoad();
  // Starts the looping demo of the steps as soon as every stick holds its balls.
  void Play(std::vector<GuideBoard::Step> steps);
  // Kills the demo and recycles the sticks and their balls.
  void Clear();

  std::vector<std::unique_ptr<StickItemCtrl>> stickItemCtrls;
  // Paused while it is built, then looping without end on real time.
  engine::Sequence stickSequence;

  StickItemCtrl* Stick(int index) const;
  bool Loaded() const { return !stickItemCtrls.empty() && static_cast<int>(stickItemCtrls.size()) == expected_; }
  // Every stick is made and holds every ball of its string.
  bool BallsIn() const;
  // The colours on each demo stick, bottom first, "/" between balls ("" for an empty stick).
  std::vector<std::string> StickStrings() const;

 private:
  void OnGuideStickLoaded(engine::GameObject* go);
  void BuildSequence();
  // The balls back on the sticks they were loaded on, at rest, bottom first.
  void PutBallsBack();
  void HideCaps();
  void OnBallArrived(int receiver, const engine::Ref<PickItem>& ball);

  engine::Ref<engine::RectTransform> root_;
  std::vector<std::string> waters_;
  int expected_ = 0;
  GuideBoard::PlaceAt placeAt_;
  std::function<void()> onLoaded_;
  engine::RoutineHandle loadRoutine_;
  engine::RoutineHandle waitRoutine_;
  std::vector<GuideBoard::Step> steps_;
  std::vector<bool> completeAtLoad_;
  // Each stick's balls as loaded, bottom first.
  std::vector<std::vector<engine::Ref<PickItem>>> loadedBalls_;
  // Callbacks of a cleared board (or a replaced instance) do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
