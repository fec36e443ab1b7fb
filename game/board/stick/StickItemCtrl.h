#pragma once
// One stick of the stick mode: its pieces as a stack, the pieces in flight,
// its state machine and pick rule, and every movement of pieces (lift, put
// back, hand over, settle, undo, restart). The states poll whether the pieces
// have stopped; nothing waits on callbacks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/board/core/CupItemData.h"
#include "game/foundation/util/QueueStack.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class StickItem;
class PickItem;
class StickPickStrategy;
class StickStateCtrl;

class StickItemCtrl {
 public:
  StickItemCtrl(StickItem* view, const CupItemData& data, bool isGuideItem);
  ~StickItemCtrl();
  StickItemCtrl(const StickItemCtrl&) = delete;
  StickItemCtrl& operator=(const StickItemCtrl&) = delete;

  // The view is owned by its controller once the loader hands it over.
  void AdoptView(std::unique_ptr<StickItem> view);
  // Creates the pieces (pool requests) and, once they are in, the state machine.
  void CreateBalls();

  StickItem* m_cupItem = nullptr;
  // The view's object: gone first when the scene ends under a running level.
  engine::Ref<engine::GameObject> viewObject;
  CupItemData cupItemData;
  std::unique_ptr<StickStateCtrl> stickFsm;
  StickItemCtrl* toCupItemCtrl = nullptr;
  std::vector<StickItemCtrl*> pushCupItemCtrl;
  QueueStack<PickItem*> m_BallItems;
  QueueStack<PickItem*> curOperaBalls;
  std::unique_ptr<StickPickStrategy> pushWaterStrategy;
  bool isResetCup = false;
  bool isRestartResetCup = false;
  bool isOpenTipStep_push = false;
  bool isOpenTipStep_recei = false;
  bool isCheckComing = false;
  bool isGuidItemFlg = false;
  bool isInitComState = false;
  engine::Vector2 initPos;

  // Queries.
  void GetCurData(std::vector<int>& dest) const;
  // Per ball, bottom first: its mask cover is shown.
  void GetCurMasks(std::vector<bool>& dest) const;
  int GetPareOperateColorID_Top();
  int CurCanPushNum_Top() const;
  int CurCanReceiveNum() const;
  bool IsEmptyCup() const { return m_BallItems.Count() == 0; }
  bool IsCom() const { return cupItemData.isCom; }
  void SetIsCom(bool on);
  bool ballsMoveCom() const;
  bool CurCupIsIdelState() const;
  bool CurCupIsUpState() const;
  bool CurCupIsReceivingState() const;
  bool CheckWaterOperateIsOver() const;
  engine::Vector2 curUpBallPos() const;
  engine::Vector2 curDownBallPos() const;
  float SlotH() const;

  // Pass-throughs to the view.
  void AddSortingOrder();
  void ResetSortingOrder();
  void ShowFlag(bool show, bool can);
  // keepPieces false also re-sizes the pieces and puts them in their rest slots.
  void SetCupSize(bool keepPieces = true);
  std::function<void()>& OnClick();
  engine::RectTransform* itemRect() const;
  engine::RectTransform* BallParent() const;
  engine::Vector2 upInitPos() const;
  engine::Vector2 upInitScreenPos() const;
  void SetInitPos(float x, float y);
  void SetComSprite(bool completed);
  void RefreshPickItemSize();
  // Every piece, moving or not, takes the current piece size where it stands.
  void ResizePieces();

  // Movement and board operations.
  void PreOperateBallUp(bool fromTop);
  void PreOperateBallDown(bool fromTop);
  void GetOperateBall(bool fromTop);
  void OperaBallsToCup();
  void GetBallDown();
  void StartBallsMove(float speed, float timeLimit);
  void RemainCupBallDown();
  void ForceResetCupBalls(bool animate);
  void ClearBllsMoveDatas();
  void CupTopRevocaTo(StickItemCtrl* target, int count, bool toBottom);
  void CheckCupIsCom(bool skipIfFull);
  QueueStack<PickItem*> ResetCup();
  void ResetBallItems(std::vector<PickItem*>& pool);
  void Recycle();

  int index() const { return cupItemData.index; }
  int loadedBalls() const { return delivered_; }

 private:
  void OnBallLoaded(engine::GameObject* go);
  void FinishCreate();
  engine::Vector2 RestPos(int stackIndex) const;
  void Reparent(PickItem* p, StickItemCtrl* to, bool keepScreenPlace);

  std::unique_ptr<StickItem> ownedView_;
  int delivered_ = 0;
  bool finished_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
