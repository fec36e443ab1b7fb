#pragma once
// One node of the home's level line: locked, current or passed, with its
// level number, difficulty badge, first-try mark and selection mark. The view
// is a pooled object; the controller gives it its level and a small state
// machine that follows the highest reached level every frame.

#include <functional>
#include <utility>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "game/foundation/data/DiffType.h"
#include "game/foundation/util/ComFsmManager.h"
#include "game/screens/widgets/BgSkinView.h"
#include "ui/core/BaseItem.h"
#include "ui/widgets/UScrollRect.h"

namespace Tolvane {

enum class LevelShowState { None = 0, Lock = 1, UnlockNoCom = 2, Com = 3 };
class HomeLevelItemCtrl;

class HomeLevelItem : public GameFramework::BaseItem {
 public:
  static constexpr const char* kBgPrefix = "qyx_gkll_gk";

  std::function<void(HomeLevelItem*)> onClick;
  HomeLevelItemCtrl* itemCtrl() const { return itemCtrl_.get(); }
  std::string homeItemAtlasName = "HomeLevelItem";

  void InitializeComponent() override;
  void Awake() override;  // the view-bound hook
  void Dispose() override;
  void Refresh() override {}

  void SetData(int levelIndex);
  void RefreshShow(LevelShowState state);
  void RefreshShow(bool lock, bool select);
  void RefreshSelectState();
  void RefreshShowIndex(int levelIndex);
  void RefreshDiffFlag(DiffType type);
  // The markers of the activities anchored on this level: race start and end, treasure box,
  // treasure key with its count-down, gift.
  void RefreshSpecialFlag(int levelIndex);
  virtual void ShowOnceFlg(bool on);
  // The node's key flies to the home's treasure entry, whose look then follows the box.
  void FlyKeyToTreasure();
  // Hides the markers and gives the object back to the pool.
  virtual void Recycle();
  engine::RectTransform* RectTrans() const { return rectTransform(); }
  engine::RectTransform* objOnceComEffRect() const;

  // The iOS-style node fills its line after a level-up and zigzags; the base node does neither.
  virtual void FillLinePro(std::function<void()>) {}
  virtual void ForceComFillLinePro() {}
  virtual float ItemPosX(int) { return 0; }

  // Shows or hides an outlet by alpha when it carries an alpha switch, else by activity.
  void Show(const std::string& outlet, bool on);
  bool Shown(const std::string& outlet) const;

 protected:
  virtual void OnShowIndexChanged(int) {}

 private:
  void OnNodeClick();
  // The world-travel chapter this level unlocks shows its icon on the node;
  // true while it is due, whether or not its picture came yet.
  bool RefreshSpuzzleIcon(int level);
  void HideSpuzzleIcon();
  // The icon asked for; a picture for an older ask is dropped.
  std::shared_ptr<std::string> spuzzleIcon_ = std::make_shared<std::string>();
  // The background follow of this node's adapters, by its own key.
  std::string SkinKey() const;
  std::unique_ptr<HomeLevelItemCtrl> itemCtrl_;
  engine::Tween keyTween_;
  BgSkinView::Adapters bgSkinChanges_;
};

class HomeLevelItemCtrl : public GameFramework::IUScrollRectItem, public ComFsmManager<HomeLevelItemCtrl> {
 public:
  explicit HomeLevelItemCtrl(HomeLevelItem* view) : view_(view) {}
  ~HomeLevelItemCtrl() override;

  // IUScrollRectItem
  engine::RectTransform* RectTrans() const override { return view_ ? view_->RectTrans() : nullptr; }
  int ShowIndex() const override { return showIndex_; }
  void SetShowIndex(int index) override { showIndex_ = index; }
  void RefreshShowIndex(int levelIndex) override;
  float GetItemPosX() const override { return view_ ? view_->ItemPosX(showIndex_) : 0; }

  void CreateFsm();
  void ShowOnceFlg(bool on) {
    if (view_) view_->ShowOnceFlg(on);
  }
  void PlayUnlockEffect();
  void FillLinePro(std::function<void()> done) {
    if (view_) view_->FillLinePro(std::move(done));
  }
  void ForceComFillLinePro() {
    if (view_) view_->ForceComFillLinePro();
  }
  void FlyKeyToTreasure() {
    if (view_) view_->FlyKeyToTreasure();
  }
  void Recycle();

  LevelShowState showState() const { return showState_; }
  void SetShowState(LevelShowState s);
  bool IsSelect() const { return isSelect_; }
  void SetIsSelect(bool on);
  DiffType CurDiffType() const { return curDiffType_; }
  void SetCurDiffType(DiffType t);
  HomeLevelItem* view() const { return view_; }
  engine::RectTransform* oncePassFlagRect() const { return view_ ? view_->objOnceComEffRect() : nullptr; }
  bool unlockEffectShown() const { return unlockEffectId_ != -1; }

 private:
  HomeLevelItem* view_;
  LevelShowState showState_ = LevelShowState::None;
  bool isSelect_ = false;
  int showIndex_ = 0;
  int unlockEffectId_ = -1;
  DiffType curDiffType_ = DiffType::None;
};

class HomeItemStateBase : public GameFramework::FsmState<HomeLevelItemCtrl> {
 public:
  using Fsm = GameFramework::IFsm<HomeLevelItemCtrl>;
  HomeItemStateBase(HomeLevelItemCtrl* ctrl, LevelShowState state) : m_itemCtrl(ctrl), showState(state) {}
  void OnInit(Fsm* fsm) override { m_ownFsm = fsm; }
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;

 protected:
  virtual void Follow(Fsm* fsm, int index, int max) = 0;
  Fsm* m_ownFsm = nullptr;
  HomeLevelItemCtrl* m_itemCtrl;
  LevelShowState showState;
};

class ComLevelState : public HomeItemStateBase {
 public:
  explicit ComLevelState(HomeLevelItemCtrl* c) : HomeItemStateBase(c, LevelShowState::Com) {}
  void Follow(Fsm* fsm, int index, int max) override;
};

class LockLevelState : public HomeItemStateBase {
 public:
  explicit LockLevelState(HomeLevelItemCtrl* c) : HomeItemStateBase(c, LevelShowState::Lock) {}
  void Follow(Fsm* fsm, int index, int max) override;
};

class UnlockNoComState : public HomeItemStateBase {
 public:
  explicit UnlockNoComState(HomeLevelItemCtrl* c) : HomeItemStateBase(c, LevelShowState::UnlockNoCom) {}
  void Follow(Fsm* fsm, int index, int max) override;
};

}  // namespace Tolvane
