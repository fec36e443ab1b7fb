#pragma once
// The tube of the lipstick line: the water tube with a lipstick's look. It
// never shows the pour line, keeps its own inside when the background skin
// changes, shows a wave on the receiving surface and cross-fades into a
// completed lipstick whose top slides down before the cap drops.

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/board/views/CupItem.h"

namespace Tolvane {

class LipStickCupItem : public CupItem {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/LipStickCupItem";
  explicit LipStickCupItem(engine::GameObject* go);
  ~LipStickCupItem() override;

  int midWaveEffectId = -1;
  int capEffectId = -1;
  int comLightEffectId = -1;

  void InitItem() override;
  void RefreshBgSkin() override {}
  void SetCupSize() override;
  void AddSortingOrder(int order) override;
  void ResetSortingOrder(bool resetMax) override;
  void SetMidLineShow(bool) override {}
  void SetMidLineRot() override {}
  void SetReceiveParShow(bool show, engine::Color colour) override;
  void SetReceiveWavePos(float ratio, int capacity, float layerHeight) override;
  void ShowCap(bool show) override;
  void ShowComState() override;
  void PlayComAnim(bool levelCom) override;
  void SetWaterWavePar(bool show) override;
  std::unique_ptr<CupItemCtrl> SetData(const CupItemData& data, const std::string& text) override;
  using CupItem::SetData;
  engine::GameObject* waveParticle() const { return waveParticle_.Get(); }
  static constexpr const char* kWaveParticlePath = "effect/ui/QYX_Effect_SL_X";
  engine::RectTransform* imgReceiveWaveRect() const;

  float bodyAlpha() const;
  float comLookAlpha() const;
  bool comAnimRunning() const { return comRoutine_.IsRunning(); }

 private:
  engine::Routine ComChain();
  void CloseEffect(int& id);
  engine::GameObject* Obj(const char* name) const;
  void OnWaveParticleSpawned(engine::GameObject* go);
  engine::Ref<engine::GameObject> waveParticle_;

  engine::Ref<engine::CanvasGroup> bodyGroup_;
  engine::Ref<engine::CanvasGroup> comGroup_;
  engine::Ref<engine::Canvas> insideCanvas_;
  engine::Ref<engine::Canvas> comLigCanvas_;
  engine::RoutineHandle comRoutine_;
  engine::Tween comTween_;
};

}  // namespace Tolvane
