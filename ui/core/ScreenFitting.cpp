/*
 * Fits canvases, notch margins, backgrounds and cameras to the screen's shape.
 * CanvasAdaptive::Awake stores the layout's orientation in AppSetting, and AdaptiveBangs::Start
 * reads it to choose which edges to inset, so the canvas has to wake first. CanvasAdaptive checks
 * the aspect again in Update, while the notch inset and camera sizes are set once in Start. The
 * sizing rules take their dimensions as arguments, and the methods around them read the screen or
 * canvas and apply the result.
 */
#include "ui/core/ScreenFitting.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenPoint.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"

namespace GameFramework {
namespace {

// Takes the reference by value, so the coroutine keeps its own copy across the wait. The screen
// size is read after that second, not at the start.
engine::Routine LogDesign(engine::Vector2 reference) {
  co_await engine::WaitForSeconds(1);
  auto num = [](float v) { return ToLogText(v); };
  CLog::Log("DesignResolutionInfo:{designWidth=" + num(reference.x) + ", designHeight=" + num(reference.y) +
            " , scaleX=0，scaleY=0，scaleWidth=" + std::to_string(engine::Screen::width()) +
            ", scaleHeight=" + std::to_string(engine::Screen::height()) + "}");
}

float Aspect() {
  int h = engine::Screen::height();
  return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}

}  // namespace

float AdaptiveBangs::currScreenRote = 0;

void CanvasAdaptive::Awake() {
  scaler_ = gameObject().GetComponent<engine::CanvasScaler>();
  aspectFitter_ = gameObject().GetComponent<engine::AspectRatioFitter>();
  if (!aspectFitter_) aspectFitter_ = gameObject().AddComponent<engine::AspectRatioFitter>();
  // Without a CanvasScaler the reference is 720x1280, which makes the layout portrait.
  engine::Vector2 ref = scaler_ ? scaler_->referenceResolution : engine::Vector2{720, 1280};
  whRatioConst_ = ref.y > 0 ? ref.x / ref.y : 0;
  AppSetting::IsPortrait = ref.x < ref.y;
  AppSetting::isHeightCtrWidthFixedWidth = isHeightCtrWidthFixedWidth;
  ApplyAdaptive();
  engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), LogDesign(ref));
}

void CanvasAdaptive::Update() {
  // lastAspect_ is the aspect of the last fit, so the canvas is fitted again only when the ratio
  // changes, not on a resize that keeps it.
  if (Aspect() != lastAspect_) ApplyAdaptive();
}

void CanvasAdaptive::ApplyAdaptive() {
  float aspect = Aspect();
  // Landscape layouts go by width at every aspect. For a 720x1280 reference (0.5625), a 1080x2400
  // screen (0.45) goes by width and a 1536x2048 one (0.75) by height.
  bool widthMode = !AppSetting::IsPortrait || aspect <= whRatioConst_;
  if (scaler_) scaler_->matchWidthOrHeight = widthMode ? widthControlsHeightFactor : heightControlsWidthFactor;
  if (aspectFitter_) {
    aspectFitter_->SetAspectMode(widthMode ? engine::AspectRatioFitter::AspectMode::WidthControlsHeight
                                           : engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    if (aspect > 0) aspectFitter_->SetAspectRatio(aspect);
  }
  lastAspect_ = aspect;
}

// Judges by shape alone: 1080x2400 in portrait has ratio 2.22 and gets 85, while 1080x1920 (1.78)
// and an exact 2.0 get 0. It also stores the ratio in currScreenRote, which Start logs.
float AdaptiveBangs::NotchHeight(int w, int h, bool portrait) {
  float longSide = static_cast<float>(portrait ? h : w), shortSide = static_cast<float>(portrait ? w : h);
  float ratio = shortSide > 0 ? longSide / shortSide : 0;
  currScreenRote = ratio;
  return ratio > 2.0f ? 85.0f : 0.0f;
}

void AdaptiveBangs::Start() {
  float height = NotchHeight(engine::Screen::width(), engine::Screen::height(), AppSetting::IsPortrait);
  CLog::Log("宽高比：" + ToLogText(currScreenRote));
  CLog::Log("刘海屏适配高度:" + ToLogText(height));
  AppSetting::BangsPixel = height;
  AppSetting::IsBangs = height != 0;
  auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
  // The AppSetting values above are stored even when this object takes no inset.
  if (!IsNeedAdaptiveBangs || !rt) return;
  engine::Vector2 min = rt->offsetMin(), max = rt->offsetMax();
  if (AppSetting::IsPortrait) {
    // Offsets grow up and to the right, so the top edge comes in by subtracting and the left edge
    // by adding.
    max.y -= height;
    if (IsDoubleEnded) min.y += height;
  } else {
    min.x += height;
    if (IsDoubleEnded) max.x -= height;
  }
  rt->SetOffsetMin(min);
  rt->SetOffsetMax(max);
}

engine::Vector2 UIBGScaler::CoverSize(engine::Vector2 canvas, engine::Vector2 texture) {
  if (canvas.y <= 0 || texture.x <= 0 || texture.y <= 0) return canvas;
  // Fills the canvas without distorting the texture, letting the longer side overflow. A 1000x1000
  // texture on a 720x1600 canvas takes the height and becomes 1600x1600.
  if (canvas.x / canvas.y < texture.x / texture.y) {
    float h = std::ceil(canvas.y);
    return {std::ceil(texture.x * h / texture.y), h};
  }
  float w = std::ceil(canvas.x);
  return {w, std::ceil(texture.y * w / texture.x)};
}

void UIBGScaler::Scaler() {
  auto* parentCanvas = gameObject().GetComponentInParent<engine::Canvas>(true);
  engine::Canvas* root = parentCanvas ? parentCanvas->rootCanvas() : nullptr;
  auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
  if (!root || !rt || !root->rectTransform()) return;
  engine::Vector2 size = CoverSize({root->rectTransform()->rect().width, root->rectTransform()->rect().height},
                                   textureOriginSize);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  auto* parent = rt->parent() ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
  engine::Vector2 local;
  engine::Vector2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
  if (parent && engine::ScreenPoint::ToLocalInRectangle(*parent, centre, engine::ScreenPoint::CameraOf(root), local)) {
    const engine::Rect& r = parent->rect();  // anchors at the parent's centre
    // The local point counts from the parent's pivot, the anchored position from its centre. With
    // the pivot at the lower left of a 720 wide parent, r.x is 0 and 360 is taken off.
    rt->SetAnchoredPosition({local.x - (r.x + r.width * 0.5f), local.y - (r.y + r.height * 0.5f)});
  }
}

float ScreenFitCamera::OrthographicSize(float current, float designWidth, int w, int h) {
  float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0;
  // The visible width is 2 * size * aspect. Size 5 at aspect 0.45 shows 4.5, so a design width of
  // 7.2 raises the size to 8; a view already wide enough is kept.
  if (aspect > 0 && 2 * current * aspect < designWidth) return designWidth / (aspect * 2);
  return current;
}

void ScreenFitCamera::Start() {
  auto* cam = gameObject().GetComponent<engine::Camera>();
  if (!cam) return;
  cam->orthographicSize = OrthographicSize(cam->orthographicSize, designWidth, engine::Screen::width(),
                                           engine::Screen::height());
}

int CameraAdjust::ManualHeightFor(int w, int h, int manualWidth, int manualHeight) {
  if (w <= 0 || manualWidth <= 0 || manualHeight <= 0) return manualHeight;
  // Only screens taller in shape than the manual size are changed. With 720x1280, a 1080x2400
  // screen gives 720 / 1080 * 2400 = 1600, which AdjustScale turns into 1.25.
  if (static_cast<double>(h) / w > static_cast<double>(manualHeight) / manualWidth)
    return static_cast<int>(std::nearbyint(static_cast<double>(manualWidth) / w * h));  // halves to even
  return manualHeight;
}

float CameraAdjust::AdjustScale(int w, int h, int manualWidth, int manualHeight) {
  if (manualHeight <= 0) return 1;
  return static_cast<float>(ManualHeightFor(w, h, manualWidth, manualHeight)) / static_cast<float>(manualHeight);
}

void CameraAdjust::Start() {
  auto* cam = gameObject().GetComponent<engine::Camera>();
  if (!cam) return;
  // The scale multiplies the camera's current value, so running this twice would enlarge the view
  // twice.
  float scale = AdjustScale(engine::Screen::width(), engine::Screen::height(), ManualWidth, ManualHeight);
  if (cam->orthographic)
    cam->orthographicSize *= scale;
  else
    cam->fieldOfView *= scale;
}

}  // namespace GameFramework
