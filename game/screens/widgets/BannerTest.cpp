/*
 * Sizes an unseen layout element to the banner: Awake caches the rect transform and clears the
 * graphic's alpha, then Start takes the width from UIScreenWidth and the height from LevelControl.
 * The banner height is read once, so a later change does not resize the element.
 */
#include "game/screens/widgets/BannerTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "framework/GameFrameEntry.h"
#include "game/level/LevelControl.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

float BannerTest::UIScreenWidth() {
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  if (ui && ui->UIRoot()) return ui->UIRoot()->rect().width;
  return static_cast<float>(engine::Screen::width());
}

void BannerTest::Awake() {
  rect_ = dynamic_cast<engine::RectTransform*>(&transform());
  if (auto* g = gameObject().GetComponent<engine::Graphic>()) {
    engine::Color c = g->color();
    c.a = 0;
    g->SetColor(c);
  }
}

void BannerTest::Start() {
  if (!rect_) return;
  rect_->SetAnchoredPosition({0, 0});
  rect_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, UIScreenWidth());
  // The height only grows: a template height of 100 stays with a banner of 80 and becomes 150 with
  // one of 150.
  const float banner = LevelControl::I()->bannerH;
  if (banner > rect_->rect().height) rect_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, banner);
}

void RegisterScreenWidgetTypes() {
  auto& r = engine::TypeRegistry::Instance();
  if (!r.Find("BannerTest")) r.Register<BannerTest, engine::Behaviour>("BannerTest");
}

}  // namespace Tolvane
