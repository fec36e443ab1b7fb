/*
 * Shows a scrolling notice whose placing, showing and layout loading may finish in different
 * orders. InitAntiAddiction stores the position and starts the load; ShowAntiAddiction stores
 * colour and text. Whichever request comes before the layout is remembered in a flag, and Attach
 * carries it out on arrival. Display then fills and activates the bar, and Ticker scrolls the text
 * until CloseAntiAddiction. The shown and closed flags are static, so they bind every instance in
 * the process.
 */
#include "sdk/services/notice/AntiAddiction.h"

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/services/user/AppUserManager.h"
#include "sdk/services/ServiceUi.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIOutlet.h"
#include "ui/lang/LangModule.h"

namespace ZanthSDK {

using GameFramework::AppSetting;
using GameFramework::CLog;

namespace {
// Both flags are static and would otherwise outlast the object that set them.
[[maybe_unused]] const bool kReset = (GameFramework::TestResets::Add("AntiAddiction", [] {
  AntiAddiction::isShown = false;
  AntiAddiction::isClosed = false;
}), true);
constexpr float kTickerSeconds = 20.0f;
constexpr float kBarHeight = 50.0f;
int PageVersion() { return SDKToolManager::Instance ? SDKToolManager::Instance->GetAppInfoPageVersion() : 0; }
}  // namespace

// Only stores a factory; the object and its component are made when the user services call it.
void AntiAddiction::InstallAsNotice() {
  AppUserManager::CreateNotice = [](engine::GameObject& sdkRoot) -> IAntiAddiction* {
    auto* go = engine::GameObject::Create("AntiAddiction", &sdkRoot.transform(), std::make_unique<engine::RectTransform>());
    return go->AddComponent<AntiAddiction>();
  };
}

// Level 0 gets the short text plus the age line; other levels get the short text alone.
std::string AntiAddiction::NoticeTextFor(int level) {
  return level == 0 ? std::string(ShortText) + AgeLine : std::string(ShortText);
}

void AntiAddiction::Start() {
  const int level = AppUserManager::Instance ? AppUserManager::Instance->GetUnderAgeLimitLevelStatic() : 0;
  noticeText = NoticeTextFor(level);
}

void AntiAddiction::InitAntiAddiction(engine::Transform* parent, engine::RectTransform* rect, bool isTop, float OffsetY) {
  // The position is fixed once a show has been requested. Before that, the latest call wins.
  if (isShown) return;
  uiRect = engine::Ref<engine::RectTransform>(rect);
  parent_ = engine::Ref<engine::Transform>(parent);
  isTop_ = isTop;
  offsetY_ = OffsetY;
  placed_ = true;
  if (view_) {
    Place();
    return;
  }
  // One load at a time: a repeated call has already updated the stored position, which Attach will
  // use.
  if (loading_) return;
  auto* ui = RunningUIModule();
  if (!ui) {
    CLog::Error("[AntiAddiction] 界面模块未启动，防沉迷提示无法加载");
    return;
  }
  loading_ = true;
  // The load may finish after this object is gone; the reference then yields null and the result
  // is ignored.
  engine::Ref<AntiAddiction> self(this);
  ui->LoadUI(LayoutPath, "UIMessage", [self](engine::GameObject* go, const std::string&) {
    if (auto* s = self.Get()) s->Attach(go);
  });
}

void AntiAddiction::Attach(engine::GameObject* view) {
  // Cleared before the null test, so a failed load can be tried again by the next
  // InitAntiAddiction.
  loading_ = false;
  if (!view) return;
  view_ = engine::Ref<engine::GameObject>(view);
  attached_ = true;
  GameFramework::OutletObjects parts(view);
  // The screen loader stretches what it loads; the notice is a bar along the top edge.
  if (auto* vr = dynamic_cast<engine::RectTransform*>(&view->transform())) {
    vr->SetAnchors(engine::Vector2(0, 1), engine::Vector2(1, 1));
    vr->SetPivot(engine::Vector2(0.5f, 1));
    vr->SetSizeDelta(engine::Vector2(0, kBarHeight));
  }
  if (auto* t = parts.GetGameObject("AntiAddictionTxt"))
    txt_ = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&t->transform()));
  // Stays hidden until Display. Placing comes before a pending show, so the bar never appears in
  // its loaded position first.
  view->SetActive(false);
  if (placed_) Place();
  if (showPending_) Display();
}

void AntiAddiction::Place() {
  auto* view = view_.Get();
  auto* rect = uiRect.Get();
  if (!view || !rect) return;
  if (auto* p = parent_.Get()) view->transform().SetParent(p, false);
  view->transform().SetLocalScale(engine::Vector3(1, 1, 1));
  auto* vr = dynamic_cast<engine::RectTransform*>(&view->transform());
  if (!vr) return;
  float width = rect->rect().width;
  // In landscape with the flag set, both sides are added: a width of 1280 with BangsPixel 40
  // becomes 1360.
  if (AppSetting::IsBangs && !AppSetting::IsPortrait) width += 2 * AppSetting::BangsPixel;
  vr->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  // The pivot is on the bar's top edge, so negative y moves it down. For a rect 720 high and an
  // offset of 10, the lower position is -(720 - 50 + 10) = -680. The 50 matches kBarHeight and
  // must change with it.
  const float y = isTop_ ? offsetY_ : -(rect->rect().height - 50 + offsetY_);
  vr->SetAnchoredPosition(engine::Vector2(0, y));
}

void AntiAddiction::ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) {
  if (isShown) {
    CLog::Log("已经显示过防沉迷提示了");
    return;
  }
  // Set before the checks, so a refused request also uses up the single showing.
  isShown = true;
  canShow = GameFramework::LangModule::CheckIsChinaPhone();
  if (PageVersion() == 2) {
    CLog::Log("显示防沉迷失败----启用公共信息页");
    canShow = false;
  }
  if (!canShow) return;
  colour_ = ContentCorlor;
  // An empty text keeps the current noticeText.
  if (!txtContent.empty()) noticeText = txtContent;
  // Without a view the request waits for Attach, which needs InitAntiAddiction to have started a
  // load.
  if (view_)
    Display();
  else
    showPending_ = true;
}

void AntiAddiction::Display() {
  showPending_ = false;
  auto* view = view_.Get();
  // The closed test covers a close that came while the layout was still loading.
  if (!view || isClosed) return;
  // White remains when the colour text is empty or cannot be parsed.
  engine::Color colour(1, 1, 1, 1);
  if (!colour_.empty())
    if (auto c = engine::Color::FromHtml(colour_)) colour = *c;
  if (auto* t = txt_.Get())
    if (auto* text = t->gameObject().GetComponent<engine::Text>()) {
      text->SetText(noticeText);
      text->SetColor(colour);
    }
  view->SetActive(true);
  // Started after activation, because Ticker measures the text one frame later.
  engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), Ticker());
}

engine::Routine AntiAddiction::Ticker() {
  co_await engine::NextFrame();  // the text has its laid-out width
  auto* t = txt_.Get();
  if (!t) co_return;
  float textWidth = 0;
  if (auto* text = t->gameObject().GetComponent<engine::Text>()) textWidth = text->preferredWidth();
  const float rectWidth = uiRect ? uiRect.Get()->rect().width : 0;
  if (scrollTween) scrollTween.Kill(false);
  // The tween's getter and setter go through this reference, so they do nothing harmful once the
  // text is destroyed.
  engine::Ref<engine::RectTransform> target(t);
  const engine::Vector2 start = t->anchoredPosition();
  // The text travels left by its own width plus the bar's: 1500 and 1280 give an end of -2780. The
  // duration is fixed, so longer text moves faster; each loop jumps back to the start.
  scrollTween = engine::Tweens::To(
                    engine::Ref<engine::Object>(t), [target] { return target ? target.Get()->anchoredPosition() : engine::Vector2{}; },
                    [target](engine::Vector2 v) {
                      if (auto* r = target.Get()) r->SetAnchoredPosition(v);
                    },
                    engine::Vector2(-textWidth - rectWidth, 0), kTickerSeconds)
                    .From(start)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetAutoKill(false);
}

void AntiAddiction::CloseAntiAddiction() {
  if (!isShown || isClosed) return;
  // A view destroyed after loading only logs. If the layout has not arrived yet, the close goes
  // through and isClosed keeps Display from showing it later.
  if (attached_ && !view_) {
    CLog::Warning("CloseAntiAddiction, this.gameobject = null");
    return;
  }
  if (auto* view = view_.Get()) view->SetActive(false);
  if (scrollTween) scrollTween.Kill(false);
  isClosed = true;
}

// Publishes the build text through AppSetting before logging the same value.
void AppBuildVersion::ShowAppBuildVersion() {
  AppSetting::appBuildTestApkVer = m_AppBuildTestApkVer;
  engine::Debug::Log(std::string("App打包版本：") + m_AppBuildTestApkVer);
}

}  // namespace ZanthSDK
