/*
 * Holds the state and the references of one layer. The current values (curColorId, fillValue)
 * change with each pour, while those of record (orginColorId, orginFillValue) are what a reset
 * goes back to. Layers form a chain through below, from which a tilt works out height and
 * position.
 */
#pragma once
// The view of one water layer: a filled image in the layer's colour, the
// cover of a hidden layer with its icon, the colour-id text and the shine.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Canvas;
class RawImage;
class Material;
}  // namespace engine

namespace Tolvane {

class WaterMaskFsm;

class WaterItem {
 public:
  explicit WaterItem(engine::GameObject* go);
  ~WaterItem();
  // The state machine is built with this layer's address, so a copy would share a machine that
  // works on the first layer.
  WaterItem(const WaterItem&) = delete;
  WaterItem& operator=(const WaterItem&) = delete;

  engine::GameObject* gameObject() const { return go_.Get(); }
  engine::RectTransform* rect() const { return rect_.Get(); }
  engine::Image* WaterImg() const { return waterImg_.Get(); }
  engine::GameObject* MaskCover() const { return imgWaterMask_.Get(); }
  engine::Image* MaskIcon() const { return imgMaskIcon_.Get(); }
  engine::Text* ColorIdText() const { return texColorID_.Get(); }
  engine::GameObject* ShineObject() const { return imgWaterShinmingMask_.Get(); }
  engine::Material* ShineMaterial() const { return shinmingMat_.get(); }

  float FillValue() const;
  void SetFillValue(float v);
  // Exact compares work because full and empty are set as exactly 1 and 0; a part fill is neither.
  bool IsEmpty() const { return fillValue == 0.0f; }
  bool IsFill() const { return fillValue == 1.0f; }
  // The id last set; the drawn colour is never read back.
  int ColorId() const { return curColorId; }
  float CurWaterH() const;

  int curColorId = 0;
  engine::Color shinmingColor;  // the shine colour in use
  float fillValue = 0.0f;
  // Slot in the column, 0 at the bottom; size, position and tilt depend on it.
  int index = 0;
  // Stays the same through a tilt, so only the shape of the slice changes.
  float initArea = 0.0f;
  // SetColorID leaves this alone, so a pour cannot change what a reset restores.
  int orginColorId = 0;
  float orginFillValue = 0.0f;
  float waterH = 0.0f;

  // The types of the last two arguments choose the overload: bool then float takes the caller's
  // word on hiding, float then bool asks the level.
  void SetData(int colorId, int fill, bool isMask, float height);
  void SetData(int colorId, int fill, float height, bool applyMask);
  void SetColorID(int colorId);
  void ResetInitColor(int colorId);
  void ResetWaterInfo(bool guide);
  void ResetWaterInfo(int colorId, bool guide);
  void ResetSize(float height, bool guide);
  void ResetPushWidth(bool guide);
  void SetPushWidth(bool guide);
  void SetLocalEulerAng(engine::Vector3 euler, bool guide);
  float CalTiltWaterH(float angle, bool guide) const;
  void ShowMask(bool showMask, bool showIcon);
  void ShowMaskIconFadeIn(std::function<void()> done);
  void SetTexColorIDShow(bool show, bool animate);
  void SetTexColorIDCanvas(int order, const std::string& layerName);
  void RefreshBlindlessModel() { SetColorID(curColorId); }
  void CreateMaskFsm();
  void DestoryFsm();
  bool HasMaskFsm() const { return fsmManager_ != nullptr; }
  void Recycle();
  // The layer below in the column (for the tilt), set by the column.
  WaterItem* below = nullptr;

 private:
  void ResizeShine();
  void SetShinming(int colorId, bool on);
  float TextAlpha() const;
  void SetTextAlpha(float a);

  engine::Ref<engine::GameObject> go_;
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::Image> waterImg_;
  engine::Ref<engine::GameObject> imgWaterMask_;
  engine::Ref<engine::Image> imgMaskIcon_;
  engine::Ref<engine::RawImage> imgShinmingEff_;
  std::unique_ptr<engine::Material> shinmingMat_;
  engine::Ref<engine::GameObject> imgWaterShinmingMask_;
  engine::Ref<engine::Text> texColorID_;
  engine::Ref<engine::Canvas> colorIdTextCanvas_;
  // Shared, because CupCtrl holds on to a dropped machine after this layer lets go of it.
  std::shared_ptr<WaterMaskFsm> fsmManager_;
  engine::Tween maskIconTween_;
  engine::Tween colorIdTextTween_;
};

}  // namespace Tolvane
