/*
 * Declares the exchangeable object through which a tube plays its part in a pour, as source or as
 * target. The base holds the move plan, the colour and the layer in progress, and supplies the
 * receiving side; the two subclasses override preparation, pivot, movement and draining. Several
 * public fields are working state whose unit depends on the phase, so a phase must be prepared
 * before its per-frame method runs.
 */
#pragma once
// The pour rule and the frame-by-frame pour of a tube. Every accepted pour is
// recorded in the undo list and the board record before any animation.

#include <memory>

#include "engine/core/Vector2.h"
#include "game/board/core/PushDir.h"

namespace Tolvane {

class CupItemCtrl;
class WaterItem;

class PushWaterStrategyBase {
 public:
  PushWaterStrategyBase(CupItemCtrl* owner, PushWaterType type) : m_cupItemCtrl(owner), pushWaterType(type) {}
  virtual ~PushWaterStrategyBase() = default;

  // Not owned, and used by the pour steps without a null check, so the tube must outlive its
  // strategy.
  CupItemCtrl* m_cupItemCtrl;
  PushWaterType pushWaterType;
  float moveDistance = 0.0f;
  float moveSpeed = 0.0f;
  // Distance covered by the last MoveCup call, or the share of a layer drained by the last normal
  // Pushing call.
  float lastStepAmount = 0.0f;
  WaterItem* curWaterItem = nullptr;
  // Degrees per unit of distance while moving and per layer while pouring normally; in a tap pour,
  // the vertical slide per layer.
  float rotPerUnit = 0.0f;
  float targetAngle = 0.0f;
  engine::Vector2 nextPos;
  // Part of a layer not yet applied to a fill, or for the tap the number of layers still to drain.
  float tempValue = 0.0f;

  int ParePushColorID() const { return colorId_; }
  void SetParePushColorID(int id) { colorId_ = id; }
  engine::Vector2 CupMoveTargetPos() const { return moveTarget_; }
  PushWaterType CurPushWaterType() const { return pushWaterType; }
  float CurRealSpRatio() const;
  float CupMoveToCupT() const;
  float CupResetPosT() const;

  // The tap rule: may this (lifted) tube pour into target?
  bool CheckIsCanPushTo(CupItemCtrl* target, bool& switchedToTap, bool allowSwitch);
  // The strict rule of the next-step search.
  bool CheckIsCanPushTo(CupItemCtrl* target);
  void CalCanPushWaterNum();

  virtual void PushOver();
  virtual int CurCanPushNum();
  virtual void ParePushWater();
  virtual void ParePushOver();
  virtual bool Pushing() { return false; }
  virtual void SetPushPivot() {}
  virtual void CalSpByT(engine::Vector2 target, float time, float angle);
  virtual bool MoveCup(engine::Vector2 target, float speed);

  void ForceCupToTarget();
  void UpdatePushPos(bool toStartPos);
  bool CupMoveToTarget() { return MoveCup(moveTarget_, moveSpeed); }

  void PareReceiveWater();
  bool Receiving(bool& hasEmptyLayer);
  void ReceiveOver();
  void ResetStrategy() { curWaterItem = nullptr; }

 protected:
  // The shared steps of preparing a pour: amount, drawing order, pivot, move, record.
  void PareShared();
  int colorId_ = 0;
  engine::Vector2 moveTarget_;
};

class NormalPushStrategy : public PushWaterStrategyBase {
 public:
  explicit NormalPushStrategy(CupItemCtrl* owner);
  float layerStartAngle = 0.0f;
  float layerEndAngle = 0.0f;
  engine::Vector2 streamPos;

  int CurCanPushNum() override;
  void ParePushWater() override;
  void ParePushOver() override;
  bool Pushing() override;
  void SetPushPivot() override;
  void CalSpByT(engine::Vector2 target, float time, float angle) override;
  bool MoveCup(engine::Vector2 target, float speed) override;
};

class TapPushStrategy : public PushWaterStrategyBase {
 public:
  explicit TapPushStrategy(CupItemCtrl* owner) : PushWaterStrategyBase(owner, PushWaterType::TapPush) {}
  engine::Vector2 tapMoveOffset;
  int tapStartNum = 0;

  static std::unique_ptr<TapPushStrategy> CreateTapStrategy(const PushWaterStrategyBase& from);
  void PushOver() override;
  int CurCanPushNum() override;
  void ParePushWater() override;
  void ParePushOver() override;
  bool Pushing() override;
  void SetPushPivot() override;
  void CalSpByT(engine::Vector2 target, float time, float angle) override;
  bool MoveCup(engine::Vector2 target, float speed) override;
};

}  // namespace Tolvane
