#pragma once
// Walks a piece through a queue of way-points at a given speed; the last leg
// is capped in time. A paused game (time scale 0) freezes every piece.

#include <deque>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

namespace Tolvane {

struct MoveData {
  engine::Vector2 tarPos;
  // tarPos is a screen point, turned into the parent's local point when its leg starts.
  bool isScreenPos = false;
  MoveData() = default;
  MoveData(engine::Vector2 pos, bool screen);
};

class BallMoveReader : public engine::Behaviour {
 public:
  bool isStartRead = false;
  std::function<void()> onReadOver;
  MoveData curMoveData;
  std::deque<MoveData> moveDatas;
  float curSpeed = 0.0f;
  float baseSpeed = 0.0f;
  float lastMoveTimeLimit = 0.0f;

  void AddMoveDatas(engine::Vector2 pos, bool isScreenPos);
  void StartReadMove(float speed, float timeLimit, std::function<void()> onOver);
  void ClearAllMoveDatas();
  bool HasMoveDatas() const { return !moveDatas.empty(); }

  // The screen point as a point of the rectangle's own space.
  static bool ScreenPointToLocalPointInRectangle(engine::Vector2 screen, const engine::RectTransform& rect,
                                                 engine::Vector2& local);

  void Update() override;
  void OnDisable() override;

 private:
  engine::RectTransform* selfRect() const;
  void ReadNextMoveData();
  void Stop(bool runOver);
};

}  // namespace Tolvane
