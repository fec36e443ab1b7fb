#pragma once
// The logic side of one tube: joins its record, its view, its water column,
// its state machine, its pour strategy and its pour speed. States,
// strategies, boosters and the board act on a tube only through it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/board/core/CupItemData.h"
#include "game/board/core/SpeedAdjustor.h"

namespace engine {
class RectTransform;
}

namespace Tolvane {

class CupItem;
class CupStateCtrl;
class PushWaterStrategyBase;
class WaterItemCtrl;

class CupItemCtrl {
 public:
  CupItemCtrl(CupItem* view, CupItemData data);
  ~CupItemCtrl();
  CupItemCtrl(const CupItemCtrl&) = delete;
  CupItemCtrl& operator=(const CupItemCtrl&) = delete;

  CupItem* m_cupItem = nullptr;
  CupItemData cupItemData;
  bool haveComAnimOver = false;
  bool isInitComState = false;
  CupItemCtrl* toCupItemCtrl = nullptr;
  std::vector<CupItemCtrl*> pushCupItemCtrl;
  std::unique_ptr<PushWaterStrategyBase> pushWaterStrategy;
  bool isResetCup = false;
  engine::Vector2 cupRotResetPos;
  bool isOpenTipStep_push = false;
  bool isOpenTipStep_recei = false;
  bool startReceiveSwift = false;
  int recodeIndex = 0;
  SpeedAdjustor speedAdjustor;
  std::unique_ptr<WaterItemCtrl> waterItemCtrl;
  std::shared_ptr<CupStateCtrl> cupStateCtrl;
  bool isGuidItemFlg = false;
  bool isHaveRewardCup = false;
  bool isRefreshDou = false;
  bool isRev = false;

  // The view belongs to its controller once placed.
  void AdoptView(std::unique_ptr<CupItem> view);

  void InitWaters();
  void OnWatersLoaded();

  // Content (the board record).
  int GetCurWaterNum() const;
  bool GuideAnswers() const;
  int CurCanReceiveNum() const;
  bool IsEmptyCup() const { return GetCurWaterNum() == 0; }
  bool isHaveFillWater() const { return GetCurWaterNum() == cupItemData.waterNum; }
  bool CheckIsPure() const;
  bool isCanUpdate() const;
  bool IsCom() const { return cupItemData.isCom; }
  void SetIsCom(bool value);
  int index() const { return cupItemData.index; }

  // Position and movement.
  engine::RectTransform* itemRect() const;
  engine::RectTransform* parentRect() const;
  engine::Vector2 cupAnchoredPosition() const;
  void SetCupAnchoredPosition(engine::Vector2 p);
  engine::Vector2 initPos() const { return {cupItemData.initPosX, cupItemData.initPosY}; }
  engine::Vector2 CurUpPos() const;
  float cupUpT() const;
  float cupDownT() const;
  void CupUp(std::function<void()> onComplete);
  void CupDown(std::function<void()> onComplete);
  void CupDown();
  void SetInitPos(engine::Vector2 pos, bool immediate);
  void MoveWaters(engine::Vector2 pos);
  void ResetCupPivotPos();

  // Rotation and pivots.
  void SetCupLocalEulerAng(engine::Vector3 e);
  void CupAddlocalEulerAngles(engine::Vector3 d);
  float GetCupLocalEulerAnglesZ() const;
  float CupSignedZ() const;
  void SetCupPivotByPushDir();
  void SetCupPivot(engine::Vector2 p);
  void ResetPivot();

  // Drawing order.
  void AddSortingOrder(int order);
  void ResetSortingOrder(bool resetMax);
  void SetMidLineSortOrder(int order);
  int cavasOrderSort() const;
  std::string cavasOrderLayer() const;

  // Pour visuals and sound.
  void SetMidLineShow(bool show);
  void SetMidLineRot();
  void SetReceiveParShow(bool show, engine::Color colour);
  void SetReceiveWavePos();
  void SetPushWaterPar(bool show, engine::Vector2 position, engine::Vector3 angles);
  void CloseReceiveWaterAudio(bool keep);
  void ContinuePlayPauseWaterAudio();
  void SetAudioSpRatio(float ratio);
  void CheckAudioIsStop();

  // Shakes and marks.
  void PlayRearrAnima();
  void PlayCannotReceiAnim();
  void StopAnim();
  void SetDiamond(bool has);
  void ShowFlag(bool show, bool canReceive);
  void SetTapState(bool on, bool show);
  void SetTexColorIDShow(bool show, bool fade);
  void RefreshBlindlessModel();

  // Pours.
  void AddPushCupItem(CupItemCtrl* source);
  void RemovePushCupItem(CupItemCtrl* source);
  int GetPushDir() const;
  // The strategy of this tube becomes a tap strategy (made from the old one).
  void SwitchToTapStrategy();
  void SwitchToNormalStrategy();

  std::function<void()> OnClick;
  std::function<void()> OnClickDown;
  std::function<void()> OnClickUp;

  void CheckCupIsCom(bool skipWhenFull);
  void ResetCup(bool recycled, bool restoreWater);
  void Recycle();
  void RefreshData(const std::vector<int>& colours, bool rev);
  void OnWatersRefreshed();
  // The view and its water column follow the board's current tube size.
  void SetCupSize();
  // Endless time: a completed tube, faded out, takes its new colours (and,
  // on a double, brings a second tube beside it).
  void StartRefreshEndlessModelWater();
  // Undo of an endless double: this inserted tube leaves the board.
  void RevocCup();

 private:
  engine::Routine RefreshEndlessModelWater();
  std::unique_ptr<CupItem> ownedView_;
  engine::RoutineHandle refreshRoutine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
