#pragma once
// One skin cell of a skin page: binds a cell view to one skin of one kind and
// runs its states (Lock, Unlock, Select, Tryout), which watch the kind every
// frame, so a skin unlocked or put in use elsewhere shows on the next frame.

#include <functional>
#include <memory>
#include <string>

#include "framework/FsmState.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/util/ComFsmManager.h"
#include "game/meta/skins/NewSkinConst.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tolvane {

class NewSkinControlBase;

// What a cell needs of its view (the skin screen's item).
class INewSkinItemView {
 public:
  virtual ~INewSkinItemView() = default;
  virtual void SetSize(float width, float height) = 0;
  virtual void SetData(NewSkinConst::SkinType type) = 0;  // the empty cell
  virtual void SetData(int skinId, NewSkinConst::SkinType type) = 0;
  virtual void SetIconSprite(engine::Sprite* sprite) = 0;  // ignores nothing given
  virtual void SetIconSprite(const std::string& name, const std::string& atlas) = 0;
  virtual void RefreshStateShow(NewSkinConst::SkinItemState state) = 0;
  virtual void Recycle() = 0;
  // The cell's rectangle on its page (none once recycled).
  virtual engine::RectTransform* RectTrans() const = 0;
  // Tapped with its skin id; empty: taps do nothing.
  std::function<void(int)> onClick;
};

class SkinItemCtrl;

class SkinItemStateBase : public GameFramework::FsmState<SkinItemCtrl> {
 public:
  explicit SkinItemStateBase(NewSkinConst::SkinItemState state) : itemState(state) {}
  void OnInit(GameFramework::IFsm<SkinItemCtrl>* fsm) override { ownFsm = fsm; }
  void OnEnter(GameFramework::IFsm<SkinItemCtrl>* fsm) override;

  SkinItemCtrl* itemCtrl = nullptr;
  GameFramework::IFsm<SkinItemCtrl>* ownFsm = nullptr;

 protected:
  // The cell's tap puts its skin in use and moves it to Select at once.
  void SetUseOnTap();

 public:
  NewSkinConst::SkinItemState itemState;
};

class SkinItemCtrl : public ComFsmManager<SkinItemCtrl> {
 public:
  // An id the kind's table lacks (-1) makes an empty cell without states.
  SkinItemCtrl(std::unique_ptr<INewSkinItemView> view, NewSkinConst::SkinType type, int id);
  ~SkinItemCtrl() override;

  int skinID() const { return config_ ? config_->id : -1; }
  NewSkinConst::UnlockType unlockType() const;
  bool IsCurSelectSkinId() const;
  bool CheckIsUnlock() const;
  void UnlockSkin();
  // The state the data gives, shown at once; the machine stays where it is.
  void RefreshState();
  void Recycle();
  engine::RectTransform* RectTrans() const;
  // The view's tap: puts the skin in use.
  void UseSkin();
  NewSkinConst::SkinItemState CurState();

  NewSkinConst::SkinType skinType;
  INewSkinItemView* skinItem() const { return view_.get(); }

 private:
  NewSkinControlBase* Kind() const;
  std::unique_ptr<INewSkinItemView> view_;
  const NewSkinConfig* config_ = nullptr;
};

}  // namespace Tolvane
