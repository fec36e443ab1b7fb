/*
 * Binds one layer's child objects by name and turns a colour id, a fill and a tube angle into what
 * they show. SetData sets colour, fill and size, records colour and fill as the values to go back
 * to, and ends in SetLocalEulerAng, which stacks the layer on the one below. Pours then change
 * colour and fill through SetColorID and SetFillValue, and ResetWaterInfo brings the recorded
 * values back. The tilt height rests on initArea, so ResetSize has to run before a tilt is
 * applied.
 */
#include "game/board/water/WaterItem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/views/BoardFind.h"
#include "game/board/water/ShinmingLook.h"
#include "game/board/water/TiltWaterLevel.h"
#include "game/board/water/WaterMaskFsm.h"
#include "game/foundation/config/ConfigHelper.h"

namespace Tolvane {
namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;
CupSizeAdpatSystem& Size() { return *CupCtrl::Instance().cupSizeAdpatSystem; }
bool GuideLoading() { return BoardScreenServices()->GuideLoadLving(); }

}  // namespace

WaterItem::WaterItem(engine::GameObject* go) : go_(go) {
  if (!go) return;
  auto* root = &go->transform();
  rect_ = dynamic_cast<engine::RectTransform*>(root);
  waterImg_ = FindDeepComponent<engine::Image>(root, "waterImg");
  if (auto* t = FindDeep(root, "imgWaterMask")) imgWaterMask_ = &t->gameObject();
  imgMaskIcon_ = FindDeepComponent<engine::Image>(root, "imgMaskIcon");
  imgShinmingEff_ = FindDeepComponent<engine::RawImage>(root, "imgShinmingEff");
  if (auto* t = FindDeep(root, "imgWaterShinmingMask")) imgWaterShinmingMask_ = &t->gameObject();
  texColorID_ = FindDeepComponent<engine::Text>(root, "texColorID");
  if (auto* img = waterImg_.Get()) {
    img->SetType(engine::Image::Type::Filled);
    img->SetFillMethod(engine::Image::FillMethod::Vertical);
    img->SetFillOrigin(0);
    // Starts from the fill the image already has, so the copy and the picture agree before the
    // first SetData.
    fillValue = img->fillAmount();
  }
  if (auto* t = FindDeep(root, "texColorID")) {
    colorIdTextCanvas_ = t->gameObject().GetComponent<engine::Canvas>();
    if (auto* c = colorIdTextCanvas_.Get()) c->SetSortingLayerName("UIWindow");
  }
  // A first value: WaterItemCtrl::Place puts the slot number here before a size or position is
  // worked out from it.
  index = root->GetSiblingIndex();
  if (CupCtrl::Switches().isOpenShinmingLevel) shinmingMat_ = ShinmingLook::CreateMaterial(imgShinmingEff_.Get());
}

WaterItem::~WaterItem() {
  maskIconTween_.Kill();
  colorIdTextTween_.Kill();
  // Unlike DestoryFsm, this leaves the cover and the text as they are. CupCtrl may already be
  // gone, so it is asked for only if it exists.
  if (fsmManager_) {
    fsmManager_->DestoryFsm();
    if (CupCtrl::HasInstance()) CupCtrl::Instance().Retire(fsmManager_);
  }
}

float WaterItem::FillValue() const { return waterImg_ ? waterImg_->fillAmount() : fillValue; }

void WaterItem::SetFillValue(float v) {
  if (auto* img = waterImg_.Get()) img->SetFillAmount(v);
  fillValue = v;
  ResizeShine();
}

float WaterItem::CurWaterH() const { return rect_ ? rect_->sizeDelta().y : 0.0f; }

// Hides the layer only if the caller asks for it, the layer is full and no guide is loading. The
// inner call passes false so that the level's own mask setting has no say.
void WaterItem::SetData(int colorId, int fill, bool isMask, float height) {
  SetData(colorId, fill, height, false);
  if (fillValue == 1.0f && isMask && !GuideLoading()) {
    CreateMaskFsm();
  } else {
    DestoryFsm();
  }
}

void WaterItem::SetData(int colorId, int fill, float height, bool applyMask) {
  SetColorID(colorId);
  // Colour 0 is the empty layer: its fill is 0 whatever the caller passed.
  SetFillValue(colorId != 0 ? static_cast<float>(fill) : 0.0f);
  orginColorId = ColorId();
  orginFillValue = FillValue();
  ResetSize(height, GuideLoading());
  if (applyMask) {
    if (fillValue == 1.0f && BoardLevelServices()->CurIsMaskLevel() && !GuideLoading()) {
      CreateMaskFsm();
    } else {
      DestoryFsm();
    }
  }
  // Must follow ResetSize: it reads the new initArea and stands the layer on the one below, which
  // has to be laid out already.
  SetLocalEulerAng({0, 0, 0}, false);
  // Repeats the colour now that the fill is set, because the number is shown only from half full
  // up.
  SetColorID(curColorId);
}

void WaterItem::SetColorID(int colorId) {
  const engine::Color colour = ConfigHelper::Instance().NameToColor(colorId);
  const auto& sw = CupCtrl::Switches();
  if (sw.isOpenShinmingLevel) {
    // Outside the normal level type the list is empty, which switches the shine off for every
    // colour.
    const auto ids = BoardLevelServices()->CurModel() == LevelModelType::NormalModel
                         ? BoardLevelServices()->CurShinmingColorIds()
                         : std::vector<int>{};
    SetShinming(colorId, std::find(ids.begin(), ids.end(), colorId) != ids.end());
  }
  if (auto* img = waterImg_.Get()) img->SetColor(colour);
  curColorId = colorId;
  if (auto* t = texColorID_.Get()) {
    const bool show = BoardLevelServices()->CurIsBlindlessModel() && sw.isNumBlindlessModel && colorId > 0 &&
                      FillValue() >= 0.5f;
    t->SetText(show ? std::to_string(colorId) : std::string());
  }
}

void WaterItem::SetShinming(int colorId, bool on) {
  if (on) shinmingColor = ConfigHelper::Instance().NameToShinmingColor(colorId);
  ShinmingLook::Switch(imgWaterShinmingMask_.Get(), imgShinmingEff_.Get(), shinmingMat_.get(), colorId, on);
}

void WaterItem::ResetInitColor(int colorId) {
  SetColorID(colorId);
  orginColorId = colorId;
}

// A hidden layer is covered again: the old state machine is dropped and a new one built if the
// layer comes back full. In EndlessTimeLevel, or while a guide is animating, the cover stays as it
// is.
void WaterItem::ResetWaterInfo(bool guide) {
  SetColorID(orginColorId);
  SetFillValue(orginFillValue);
  ResetPushWidth(guide);
  auto& screens = BoardScreenServices().Get();
  if (BoardLevelServices()->CurModel() != LevelModelType::EndlessTimeLevel && !screens.GuideIsAniming() &&
      BoardLevelServices()->CurIsMaskLevel()) {
    DestoryFsm();
    if (fillValue == 1.0f) CreateMaskFsm();
  }
  SetLocalEulerAng({0, 0, 0}, guide);
}

void WaterItem::ResetWaterInfo(int colorId, bool guide) {
  // -1 means an empty slot: the recorded fill becomes 0 and the recorded colour id stays.
  if (colorId != -1) {
    orginColorId = colorId;
    orginFillValue = 1.0f;
  } else {
    orginFillValue = 0.0f;
  }
  ResetWaterInfo(guide);
}

void WaterItem::ResetSize(float height, bool guide) {
  // -1 asks the size system for its current layer height.
  if (height == -1.0f) height = Size().CurPerWaterH();
  waterH = height;
  auto* r = rect_.Get();
  if (!r) return;
  r->SetSizeDelta({r->sizeDelta().x, height});
  // The area of a full layer, whatever its fill is now: an inner width of 80 and a height of 50
  // give 4000.
  initArea = Size().CurCupWRemoveMinGap() * waterH;
  r->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  // With a height of 50, slot 2 sits at 99.
  r->SetAnchoredPosition({0.0f, height * static_cast<float>(index) - 1.0f});
  ResetPushWidth(guide);
  if (auto* icon = imgMaskIcon_.Get()) {
    const float side = std::min(waterH, 64.0f);
    if (auto* ir = dynamic_cast<engine::RectTransform*>(&icon->transform())) ir->SetSizeDelta({side, side});
  }
  if (auto* t = texColorID_.Get()) {
    // A layer 60 high gets a 36 square moved down by 12; at 36 or less the shift is 0.
    const float s = std::min(waterH, 36.0f);
    if (auto* tr = dynamic_cast<engine::RectTransform*>(&t->transform())) {
      tr->SetSizeDelta({s, s});
      tr->SetAnchoredPosition({tr->anchoredPosition().x, s / 2.0f - waterH / 2.0f});
    }
  }
  ResizeShine();
}

void WaterItem::ResetPushWidth(bool guide) {
  auto* r = rect_.Get();
  if (!r) return;
  const float w = Size().CupW();
  r->SetSizeDelta({w, r->sizeDelta().y});
  // Upright, the colour stays inside the glass walls.
  if (auto* img = waterImg_.Get()) {
    if (auto* ir = dynamic_cast<engine::RectTransform*>(&img->transform())) {
      // Half the gap on each side: a cup 100 wide with 90 of room inside gives 5. Never negative,
      // so the image cannot grow past the layer.
      const float inset = std::max(0.0f, (w - Size().CurCupWRemoveMinGap()) / 2.0f);
      ir->SetOffsetMin({inset, 0.0f});
      ir->SetOffsetMax({-inset, 0.0f});
    }
  }
  ResizeShine();
}

void WaterItem::SetPushWidth(bool guide) {
  // An empty layer keeps the upright width and insets; one with water takes the pouring width and
  // fills it from edge to edge.
  if (fillValue == 0.0f) {
    ResetPushWidth(guide);
    return;
  }
  auto* r = rect_.Get();
  if (!r) return;
  r->SetSizeDelta({Size().CurPerWaterW(), r->sizeDelta().y});
  if (auto* img = waterImg_.Get()) {
    if (auto* ir = dynamic_cast<engine::RectTransform*>(&img->transform())) {
      ir->SetOffsetMin({0.0f, 0.0f});
      ir->SetOffsetMax({0.0f, 0.0f});
    }
  }
  ResizeShine();
}

// Takes degrees already folded to 0..180. With a width of 100, a tube length of 400 and 10000 of
// area per layer, slot 1 at 90 degrees lies between the levels 25 and 50, so it is 25 high;
// upright it is 10000 / 100 = 100.
float WaterItem::CalTiltWaterH(float a, bool guide) const {
  const float w = Size().CurCupWRemoveMinGap();
  if (a == 0.0f || !(w > 0.0f)) return w > 0.0f ? initArea / w : 0.0f;
  // The layer is the slice between the level of the water below it and the
  // level with its own area added, so heights never go negative, the layers
  // stay in order and together they hold exactly the water poured in.
  double areaBelow = 0.0;
  int counted = 0;
  // Lower layers count as full even without water, since initArea does not follow the fill.
  for (const WaterItem* b = below; b && counted < index; b = b->below, ++counted) areaBelow += b->initArea;
  // Lower layers that are not linked count with this layer's own area: slot 3 with one link adds
  // two more.
  if (counted < index) areaBelow += static_cast<double>(index - counted) * initArea;
  const double H = Size().CupRealH();
  const double top = TiltWaterLevel::LevelOf(w, H, a, areaBelow + initArea);
  const double base = index >= 1 ? TiltWaterLevel::LevelOf(w, H, a, areaBelow) : 0.0;
  return static_cast<float>(std::max(0.0, top - base));
}

void WaterItem::SetLocalEulerAng(engine::Vector3 euler, bool guide) {
  auto* r = rect_.Get();
  if (!r) return;
  r->SetLocalEulerAngles(euler);
  // Folds side and full turns away: -30 and 330 both become 30.
  float a = std::fabs(std::fmod(euler.z, 360.0f));
  if (a > 180.0f) a = 360.0f - a;
  const float h = CalTiltWaterH(a, guide);
  if (index >= 1 && below && below->rect()) {
    const float yb = below->rect()->anchoredPosition().y;
    const float hb = below->rect()->sizeDelta().y;
    // Along the tilted tube the slice below spans hb / cos a; near and past a
    // quarter turn that runs off to infinity, so it stops at the tube's length.
    const float limit = std::max(Size().CupRealH(), hb);
    // This is cos a: a slice 50 high at 60 degrees lifts the layer by 100, and near 90 degrees the
    // limit takes over. The clamp on the angle keeps s from turning negative past the quarter
    // turn.
    const float s = std::sin((90.0f - std::min(a, static_cast<float>(TiltWaterLevel::kMaxTiltDeg))) * kDeg);
    const float lift = s > 0.0f ? std::min(std::fabs(hb / s), limit) : limit;
    r->SetAnchoredPosition({r->anchoredPosition().x, yb + lift - 1.0f});
  }
  r->SetSizeDelta({r->sizeDelta().x, h});
  ResizeShine();
}

// The shine covers just the filled part: a layer 40 high and half full gets a shine 20 high. It
// has to run after each change of size or fill.
void WaterItem::ResizeShine() {
  auto* raw = imgShinmingEff_.Get();
  auto* r = rect_.Get();
  if (!raw || !r) return;
  if (auto* sr = dynamic_cast<engine::RectTransform*>(&raw->transform()))
    sr->SetSizeDelta({r->sizeDelta().x, r->sizeDelta().y * fillValue});
}

float WaterItem::TextAlpha() const { return texColorID_ ? texColorID_->color().a : 0.0f; }

void WaterItem::SetTextAlpha(float a) {
  if (auto* t = texColorID_.Get()) {
    engine::Color c = t->color();
    c.a = a;
    t->SetColor(c);
  }
}

// The cover is switched before the text, because SetTexColorIDShow looks at it and keeps the
// number hidden while the cover is active.
void WaterItem::ShowMask(bool showMask, bool showIcon) {
  if (auto* cover = imgWaterMask_.Get()) cover->SetActive(showMask);
  maskIconTween_.Kill();
  if (auto* icon = imgMaskIcon_.Get()) {
    engine::Color c = icon->color();
    c.a = showIcon ? 1.0f : 0.0f;
    icon->SetColor(c);
  }
  if (showMask) {
    SetTextAlpha(0.0f);
  } else {
    SetTexColorIDShow(true, false);
  }
}

// Without an icon done runs at once, so a caller waiting for it can go on. With one, the fade
// starts from the alpha the icon has now.
void WaterItem::ShowMaskIconFadeIn(std::function<void()> done) {
  maskIconTween_.Kill();
  auto* icon = imgMaskIcon_.Get();
  if (!icon) {
    if (done) done();
    return;
  }
  engine::Color c = engine::Color::white();
  c.a = icon->color().a;
  icon->SetColor(c);
  maskIconTween_ = engine::TweenFade(icon, 1.0f, 0.5f).OnComplete(std::move(done));
}

void WaterItem::SetTexColorIDShow(bool show, bool animate) {
  colorIdTextTween_.Kill(true);
  auto* t = texColorID_.Get();
  if (!t) return;
  if (imgWaterMask_ && imgWaterMask_->activeSelf()) {
    SetTextAlpha(0.0f);
    return;
  }
  const float start = show ? 0.0f : 1.0f;
  float x = 0.0f;
  if (!show && rect_) {
    const float ax = rect_->anchoredPosition().x;
    const float w = Size().CurCupWRemoveMinGap();
    // A layer shifted to one side hides its number towards the other: a width of 80 and a shift to
    // the right give -40. Within 0.1 of the middle the number stays centred.
    if (ax > 0.1f) x = -0.5f * w;
    else if (ax < -0.1f) x = 0.5f * w;
  }
  if (auto* tr = dynamic_cast<engine::RectTransform*>(&t->transform()))
    tr->SetAnchoredPosition({x, tr->anchoredPosition().y});
  const float target = show ? 1.0f : 0.0f;
  if (!animate) {
    SetTextAlpha(target);
    return;
  }
  SetTextAlpha(start);
  colorIdTextTween_ = engine::TweenFade(t, target, 0.25f).SetEase(engine::Ease::Linear);
}

void WaterItem::SetTexColorIDCanvas(int order, const std::string& layerName) {
  auto* c = colorIdTextCanvas_.Get();
  if (!c) return;
  auto& screens = BoardScreenServices().Get();
  if (screens.GuideLoadLving() || screens.GuideIsAniming()) {
    c->SetOverrideSorting(false);
    return;
  }
  c->SetOverrideSorting(true);
  c->SetSortingOrder(order);
  if (!layerName.empty() && layerName != c->sortingLayerName()) c->SetSortingLayerName(layerName);
}

// Drops the old machine first, so a layer has at most one, and Build starts with the cover off.
void WaterItem::CreateMaskFsm() {
  DestoryFsm();
  fsmManager_ = std::make_shared<WaterMaskFsm>(this);
  fsmManager_->Build();
}

void WaterItem::DestoryFsm() {
  if (fsmManager_) {
    fsmManager_->DestoryFsm();
    // The machine may be running this very call: keep its holder until the next frame.
    if (CupCtrl::HasInstance()) CupCtrl::Instance().Retire(fsmManager_);
    fsmManager_.reset();
  }
  // Runs even when there was no machine, so a cover left on from earlier is cleared too.
  ShowMask(false, false);
  maskIconTween_.Kill();
}

// The object goes back to the pool last, with its width restored and its cover off, since its next
// user gets it in that state.
void WaterItem::Recycle() {
  maskIconTween_.Kill();
  colorIdTextTween_.Kill();
  ResetPushWidth(false);
  DestoryFsm();
  if (auto* go = go_.Get()) BoardLevelServices()->UnSpawn(go);
}

}  // namespace Tolvane
