#pragma once
// The on-screen tube: body, water parent, cap, pour line, receive wave,
// stream, tap switch, flags and diamond. It draws and animates; its pointer
// events run the actions its tube's current state has set.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/board/core/CupItemData.h"
#include "game/foundation/effects/EffectCtrl.h"

namespace engine {
class GameObject;
class RectTransform;
class Image;
class Canvas;
class CanvasGroup;
class AudioSource;
class RawImage;
class Material;
class Sprite;
}  // namespace engine

namespace Tolvane {

class CupItemCtrl;

class CupItem {
 public:
  explicit CupItem(engine::GameObject* go);
  virtual ~CupItem();
  CupItem(const CupItem&) = delete;
  CupItem& operator=(const CupItem&) = delete;

  engine::GameObject* gameObject() const { return go_.Get(); }
  engine::RectTransform* rect() const { return rect_.Get(); }
  engine::RectTransform* WatersParent() const { return waters_.Get(); }
  engine::Image* imgReceiveWave() const { return imgReceiWave_.Get(); }
  engine::RectTransform* Child(const std::string& name) const;
  engine::Canvas* canvas() const { return canvas_.Get(); }

  CupItemCtrl* itemCtrl = nullptr;
  int originSortingOrder = 50;
  engine::Vector2 cupOriginPivot{0.5f, 1.0f};
  engine::Vector2 capTargetPos;
  engine::Vector2 pivotOffset;
  float diamondBaseY = 0.0f;
  float diamondBaseRot = 14.0f;
  bool isClickCup = false;
  std::function<void()> onClick;
  std::function<void()> onClickDown;
  std::function<void()> onClickUp;

  virtual void InitItem();
  std::unique_ptr<CupItemCtrl> SetData(const CupItemData& data);
  // The prop guide's animated board: drawn inside the guide's canvas, no taps.
  virtual std::unique_ptr<CupItemCtrl> SetData(const CupItemData& data, const std::string& text);
  void RefreshCupSkin();
  virtual void RefreshBgSkin();
  virtual void SetCupSize();
  void Recycle();

  // Pointer handlers.
  void OnItemClick();
  void OnPressDown();
  void OnPressUp();
  void OnCupEnter();
  void OnCupExit();

  // Movement and pivot.
  void CupUp(std::function<void()> onComplete);
  void CupDown(std::function<void()> onComplete);
  void SetInitPos(engine::Vector2 pos, bool immediate);
  void SetCupPivot(engine::Vector2 pivot);
  void ResetCupPivotPos();
  void RestAinimaPos();
  void SetSetDiamondRot();
  void KillMoveTween();

  // Drawing order.
  virtual void AddSortingOrder(int order);
  virtual void ResetSortingOrder(bool resetMax);
  void SetMidLineSortOrder(int order);

  // Pour and receive visuals.
  virtual void SetMidLineShow(bool show);
  virtual void SetMidLineRot();
  void SetPushWaterPar(bool show, engine::Color colour, engine::Vector2 position, engine::Vector3 angles);
  virtual void SetReceiveParShow(bool show, engine::Color colour);
  virtual void SetReceiveWavePos(float ratio, int capacity, float layerHeight);

  // Sound.
  void PlayPushAudio();
  void StopPushAudio();
  void PausePushAudio();
  void UnPausePushAudio();
  void CheckAudioIsStop();
  void SetPushAudioSp(float ratio);
  void SetWaterAudioVol(float v);
  bool PushAudioPlaying() const;

  // Marks and looks.
  void SetTapSwift(bool on, bool show);
  void ShowFlag(bool show, bool canReceive);
  void SetDiamondShow(bool show);
  void SetCupAph(float alpha);
  // The appear effect of a tube that arrives on the board.
  void PlayShowEff();
  // The receive wave's pooled particles and, with the bubble switch, bubbles.
  virtual void SetWaterWavePar(bool show);
  void SetBubbleAlpha(float a);
  float GetBubbleAlpha() const;
  engine::GameObject* waveParObj() const { return waterWaveParObj_.Get(); }
  engine::GameObject* bubbleObj() const { return bubbleEffObj_.Get(); }
  virtual void ShowCap(bool show);
  virtual void ShowComState();
  void SetCapPos(engine::Vector2 pos);
  // The pour line's shimmer of a mystery colour (normal mode only).
  void RefreshMidLineShinming(int colorId);
  void SetMidLineShinming(int colorId, bool show);
  engine::RawImage* MidLineShinming() const { return imgMidLineShinming_.Get(); }
  engine::Material* MidLineShinmingMaterial() const { return midLineShinmingMat_.get(); }
  void ResetCup();
  virtual void PlayComAnim(bool levelCom);
  void AfterCapEffect();
  int GetComEffectId();
  // The refusal and rearrange shakes of the body.
  void PlayShake(const std::string& clip);
  bool capShown() const;

 protected:
  // How far the glass mask stands above the tube's bottom (what sits on the mask moves by it).
  float MaskBottom() const { return maskBottom_; }
  engine::Ref<engine::RectTransform> objCupRect() const { return objCup_; }
  engine::Ref<engine::Image> capImage() const { return imgCap_; }
  engine::Ref<engine::Image> midLineImage() const { return imgMidLine_; }
  engine::Ref<engine::Image> insideImage() const { return imgInside_; }
  std::shared_ptr<bool> aliveFlag() const { return alive_; }

 private:
  void OnCapAnimOver();
  void OnWaveEffSpawned(engine::GameObject* go);
  void OnBubbleEffSpawned(engine::GameObject* go);
  void ReturnWave();
  void ReturnBubble();
  void PlayComEffect();
  void SetFrameSprite(engine::Sprite* s);
  void SetInsideSprite(engine::Sprite* s);
  engine::GameObject* Obj(const std::string& name) const;

  engine::Ref<engine::GameObject> go_;
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::RectTransform> objCup_;
  engine::Ref<engine::RectTransform> waters_;
  engine::Ref<engine::RectTransform> downRect_;
  engine::Ref<engine::Image> imgReceiWave_;
  engine::Ref<engine::Image> imgPushWave_;
  engine::Ref<engine::Image> imgMidLine_;
  engine::Ref<engine::RawImage> imgMidLineShinming_;
  std::unique_ptr<engine::Material> midLineShinmingMat_;
  engine::Ref<engine::Image> imgCap_;
  engine::Ref<engine::Image> imgInside_;
  engine::Ref<engine::Image> imgFrame_;
  engine::Ref<engine::Image> imgDiamond_;
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::Canvas> imgMidCanves_;
  engine::Ref<engine::Canvas> objComEffCanvas_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::AudioSource> pushAudio_;
  engine::Tween moveTween_;
  engine::Tween diamondTween_;
  engine::Tween shakeTween_;
  engine::RoutineHandle capTimer_;
  engine::Ref<engine::GameObject> waterWaveParObj_;
  engine::Ref<engine::GameObject> bubbleEffObj_;
  engine::Tween bubbleTween_;
  float bubbleAlpha_ = 1.0f;
  float maskBottom_ = 0.0f;  // how far the glass mask stands above the tube's bottom
  bool waveWanted_ = false;
  bool bubbleWanted_ = false;
  NormalEffect comEffect_;
  NormalEffect showEffect_{1012};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
