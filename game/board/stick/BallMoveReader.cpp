/*
 * Moves a transform through queued points, one leg at a time. StartReadMove begins the front entry
 * through ReadNextMoveData, Update steps towards it each frame and pops it on arrival, and an
 * empty queue ends the run through Stop, which calls the finish callback. The entry being walked
 * therefore stays in the queue until it is reached.
 */
#include "game/board/stick/BallMoveReader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"

namespace Tolvane {
namespace {

std::string VecText(engine::Vector2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
  return buf;
}

engine::Vector2 LocalOf(const engine::Transform& t) {
  const engine::Vector3 l = t.localPosition();
  return {l.x, l.y};
}

}  // namespace

MoveData::MoveData(engine::Vector2 pos, bool screen) : tarPos(pos), isScreenPos(screen) {
  GameFramework::CLog::Log("AddMoveDatas:" + VecText(pos) + ":" + (screen ? "True" : "False"));
}

engine::RectTransform* BallMoveReader::selfRect() const {
  return dynamic_cast<engine::RectTransform*>(&const_cast<BallMoveReader*>(this)->transform());
}

bool BallMoveReader::ScreenPointToLocalPointInRectangle(engine::Vector2 screen, const engine::RectTransform& rect,
                                                        engine::Vector2& local) {
  return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, local);
}

void BallMoveReader::AddMoveDatas(engine::Vector2 pos, bool isScreenPos) { moveDatas.emplace_back(pos, isScreenPos); }

// A call during a run is ignored together with its callback. With nothing queued the callback runs
// before this method returns.
void BallMoveReader::StartReadMove(float speed, float timeLimit, std::function<void()> onOver) {
  if (isStartRead) return;
  if (moveDatas.empty()) {
    if (onOver) onOver();
    return;
  }
  curSpeed = baseSpeed = speed;
  lastMoveTimeLimit = timeLimit;
  onReadOver = std::move(onOver);
  isStartRead = true;
  ReadNextMoveData();
}

void BallMoveReader::ReadNextMoveData() {
  if (moveDatas.empty()) {
    Stop(true);
    return;
  }
  curMoveData = moveDatas.front();
  if (curMoveData.isScreenPos) {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform().parent());
    engine::Vector2 local;
    if (parent && ScreenPointToLocalPointInRectangle(curMoveData.tarPos, *parent, local)) curMoveData.tarPos = local;
    curMoveData.isScreenPos = false;
  }
  const float d = (curMoveData.tarPos - LocalOf(transform())).magnitude();
  // The current leg is still queued, so a size of 1 means the last one. For distance 300, speed
  // 1000 and limit 0.2 the leg would take 0.3 s, so the speed becomes 300 / 0.2 = 1500; with limit
  // 0.5 it stays 1000.
  if (moveDatas.size() == 1 && lastMoveTimeLimit > 0.0f) {
    curSpeed = (baseSpeed <= 0.0f || d / baseSpeed > lastMoveTimeLimit) ? d / lastMoveTimeLimit : baseSpeed;
    const float used = curSpeed > 0.0f ? d / curSpeed : 0.0f;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%g", used);
    char lim[32];
    std::snprintf(lim, sizeof lim, "%g", lastMoveTimeLimit);
    GameFramework::CLog::Log(std::string("ReadMoveData:实际用时:") + buf + " 最大限时：" + lim);
  } else if (curSpeed <= 0.0f) {
    // A speed of zero would never arrive: such a leg is taken at once.
    curSpeed = std::numeric_limits<float>::infinity();
  }
}

void BallMoveReader::Update() {
  if (!isStartRead) return;
  const float step = curSpeed * engine::Time::DeltaTime();
  const engine::Vector2 here = LocalOf(transform());
  const engine::Vector2 to = curMoveData.tarPos;
  const engine::Vector2 delta = to - here;
  const float dist = delta.magnitude();
  engine::Vector2 next = to;
  if (dist > step && dist > 0.0f) next = here + delta * (step / dist);
  transform().SetLocalPosition({next.x, next.y, 0.0f});
  const float left = (to - next).magnitude();
  // A remainder shorter than one step counts as arrival. With 25 to go and a step of 10, the first
  // frame leaves 15, the second leaves 5 and snaps to the target.
  if (left < step || left == 0.0f) {
    if (step <= 0.0f && left > 0.0f) return;  // paused
    transform().SetLocalPosition({to.x, to.y, 0.0f});
    transform().SetLocalScale({1, 1, 1});
    if (!moveDatas.empty()) moveDatas.pop_front();
    ReadNextMoveData();
  }
}

// Drops the run without calling the callback, yet puts the piece on the current leg's target so it
// does not hang midway. OnDisable leaves the position alone.
void BallMoveReader::ClearAllMoveDatas() {
  moveDatas.clear();
  transform().SetLocalScale({1, 1, 1});
  if (isStartRead) transform().SetLocalPosition({curMoveData.tarPos.x, curMoveData.tarPos.y, 0.0f});
  isStartRead = false;
  onReadOver = nullptr;
}

void BallMoveReader::OnDisable() {
  moveDatas.clear();
  transform().SetLocalScale({1, 1, 1});
  isStartRead = false;
  onReadOver = nullptr;
}

void BallMoveReader::Stop(bool runOver) {
  isStartRead = false;
  // The callback is moved out and the run marked over before the call, so it may itself queue
  // points and start a new run.
  auto done = std::move(onReadOver);
  onReadOver = nullptr;
  if (runOver && done) done();
}

}  // namespace Tolvane
