/*
 * Drives the loading bar with two routines: the first waits for the screen's atlas or a time
 * limit, then starts the second, which widens the bar frame by frame. When the long fill ends it
 * opens the first screen; the short fill started by CloseProAnim closes this screen instead. Both
 * routines hold the screen weakly and lock it again after each wait, so they end by themselves
 * once it is gone.
 */
#include "game/screens/home/LoadingUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/board/views/LoadCupAnim.h"
#include "game/screens/home/FirstScreen.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/lang/LangModule.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::BaseUI;

LoadingUI::LoadingUI() {
  UINode = GameFramework::EUINode::UIPopup;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

std::string LoadingUI::LoadingText(int langType) {
  static const char* const kTexts[] = {"加载中...", "加載中...", "LOADING", "ロード中", "로딩 중", "Загружается ...",
                                       "Cargando...", "Chargement…", "Carregando", "Wird geladen...", "جار التحميل...",
                                       "Caricando…", "Memuatkan...", "Đang tải", "Memuat…", "กำลังโหลด…"};
  // The table has sixteen texts for the values 0 to 15, so this bound must move with it: 15 gives
  // the last entry, while -1 or 16 falls back to the English word.
  if (langType < 0 || langType > 15) return "Loading";
  return kTexts[langType];
}

void LoadingUI::InitializeComponent() {
  bar_ = Get<engine::RectTransform>("imgProValue");
  text_ = Get<engine::Text>("texLoading");
  barBg_ = Get("imgProBg");
  // Hidden until LoadingRoutine has the atlas or has given up waiting for it.
  if (barBg_) barBg_->SetActive(false);
  closing_ = false;
  // The tube group's animation is added here: layouts name only UI framework
  // types, and a layout cannot set an image's kind ("type" names the component).
  if (auto* group = Get("tubeGroup"); group && !group->GetComponent<LoadCupAnim>()) {
    // The water image is the second child, so a group with fewer than two children is left as it
    // is.
    if (group->transform().childCount() > 1)
      if (auto* water = group->transform().GetChild(1)->gameObject().GetComponent<engine::Image>())
        water->SetType(engine::Image::Type::Filled);
    group->AddComponent<LoadCupAnim>();
  }
  if (text_) text_->SetText(LoadingText(static_cast<int>(GameFramework::LangModule::LangTypeStatic)));
}

void LoadingUI::Refresh() {
  // The bar's parent sets the full width that both fills aim for; it is measured here, before a
  // fill uses it.
  if (bar_ && bar_->parent()) {
    if (auto* p = dynamic_cast<engine::RectTransform*>(bar_->parent())) fullWidth_ = p->rect().width;
  }
}

float LoadingUI::BarWidth() const {
  if (closing_ || !bar_) return 0;
  return bar_->sizeDelta().x;
}

void LoadingUI::SetBarWidth(float w) {
  if (closing_ || !bar_) return;
  bar_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
}

void LoadingUI::OpenLater() {
  BaseUI::OpenLater();
  atlasLoaded_ = false;
  loading_ = GameFramework::UpdateManager::StartRoutine(LoadingRoutine(weak_from_this()));
}

engine::Routine LoadingUI::LoadingRoutine(std::weak_ptr<BaseUI> weak) {
  co_await engine::EndOfFrame();
  {
    auto self = std::static_pointer_cast<LoadingUI>(weak.lock());
    if (!self) co_return;
    GameFramework::UIAssets::Loader().LoadAtlas("UIAtlas/LoadingUI.spriteatlas", true, [weak](engine::SpriteAtlas*) {
      if (auto s = std::static_pointer_cast<LoadingUI>(weak.lock())) s->atlasLoaded_ = true;
    });
  }
  float waited = 0;
  for (;;) {
    auto self = std::static_pointer_cast<LoadingUI>(weak.lock());
    if (!self) co_return;
    // Tested before the time limit, so an atlas that arrives in the last frame is not reported as
    // an error.
    if (self->atlasLoaded_) break;
    if (waited >= AtlasWaitSeconds) {
      GameFramework::CLog::Error("LoadingUI: atlas uiatlas/LoadingUI.spriteatlas did not load; the bar runs without it");
      break;
    }
    waited += engine::Time::UnscaledDeltaTime();
    // The strong pointer is dropped before the wait; otherwise the suspended routine would keep a
    // closed screen alive.
    self.reset();
    co_await engine::NextFrame();
  }
  auto self = std::static_pointer_cast<LoadingUI>(weak.lock());
  if (!self) co_return;
  if (self->barBg_) self->barBg_->SetActive(true);
  if (self->bar_ && self->bar_->parent()) self->bar_->parent()->gameObject().SetActive(true);
  self->fill_.Stop();
  // The long fill stops ten units short of the full width: with a parent 600 wide it aims for 590.
  self->fill_ = GameFramework::UpdateManager::StartRoutine(FillRoutine(weak, self->fullWidth_ - 10, BarSeconds, true));
  if (auto* root = self->gameObject())
    for (auto* tube : root->GetComponentsInChildren<LoadCupAnim>(true)) tube->StartMove();
}

engine::Routine LoadingUI::FillRoutine(std::weak_ptr<BaseUI> weak, float to, float seconds, bool enter) {
  float from = 0;
  if (auto self = std::static_pointer_cast<LoadingUI>(weak.lock())) {
    from = self->BarWidth();
    self->barRunning_ = true;
  }
  for (float t = 0;;) {
    auto self = std::static_pointer_cast<LoadingUI>(weak.lock());
    if (!self) co_return;
    t += engine::Time::DeltaTime();
    const float k = std::min(1.0f, seconds > 0 ? t / seconds : 1.0f);
    self->SetBarWidth(from + (to - from) * k);
    if (k >= 1.0f) {
      self->barRunning_ = false;
      if (enter)
        self->EnterGame();
      else
        self->CloseSelf();
      co_return;
    }
    self.reset();
    co_await engine::NextFrame();
  }
}

void LoadingUI::EnterGame() {
  // When the first screen opens, this one stays up until something closes it, as the title does
  // through CloseProAnim.
  if (!FirstScreen::Open()) CloseSelf();
}

void LoadingUI::CloseProAnim() {
  // Stopping the long fill also drops its EnterGame call. The new fill goes on from where the bar
  // stands: from 295 to 600 it reaches 447.5 after 0.05 seconds.
  fill_.Stop();
  fill_ = GameFramework::UpdateManager::StartRoutine(FillRoutine(weak_from_this(), fullWidth_, 0.1f, false));
}

void LoadingUI::CloseBefore() {
  // Set first, so a fill step that still runs while the screen closes no longer touches the bar.
  closing_ = true;
  BaseUI::CloseBefore();
}

void LoadingUI::Dispose() {
  loading_.Stop();
  fill_.Stop();
  BaseUI::Dispose();
}

}  // namespace Tolvane::UI::MainMenu
