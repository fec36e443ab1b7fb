/*
 * Adapts the in-level screen to the stick board. The base screen does its own work first, then the
 * overrides here adjust the bottom canvas, the background effect's place and its visibility. The
 * countdown text is the exception, drawn entirely here without calling the base. Widgets are
 * looked up by name on each call, and one that isn't found is skipped.
 */
#include "game/screens/level/MainFun_StickModelUI.h"

#include <cstdio>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/StickLevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/services/SkinServices.h"

namespace Tolvane::UI::MainMenu {

void MainFun_StickModelUI::InitializeComponent() {
  MainFunUI::InitializeComponent();
}

void MainFun_StickModelUI::Refresh() {
  MainFunUI::Refresh();
  if (auto* bottom = Get("objBottom"))
    if (auto* c = bottom->GetComponent<engine::Canvas>()) c->SetSortingLayerName("UIWindow");
}

// The effect sits 300 texture pixels up the background, in screen units.
void MainFun_StickModelUI::OpenLater() {
  MainFunUI::OpenLater();
  auto* eff = Get<engine::RectTransform>("objBgEff");
  auto* bg = Get<engine::RectTransform>("imgBg");
  if (!eff || !bg) return;
  auto* img = bg->gameObject().GetComponent<engine::Image>();
  const auto* sprite = img ? img->sprite() : nullptr;
  const float texH = sprite ? sprite->rect().height : 0.0f;
  // Scales by displayed height over texture height: a 1500-pixel texture shown 2000 units high
  // gives 2000 * 300 / 1500 = 400. With no image or sprite texH is 0, so the effect goes to 0
  // instead of dividing by zero.
  eff->SetAnchoredPosition({0.0f, texH > 0 ? bg->rect().height * 300.0f / texH : 0.0f});
}

void MainFun_StickModelUI::RefreshBgSkin() {
  MainFunUI::RefreshBgSkin();
  // Decided anew at each skin refresh, so switching away from skin 12 also hides the effect.
  if (auto* eff = Get("objBgEff")) eff->SetActive(SkinServices()->BgSkinResId() == 12);
}

void MainFun_StickModelUI::RefreshEndlessTimeShow(int s, bool running) {
  auto* tv = Get<engine::Text>("texEndlessTv");
  if (!tv) return;
  const auto* cfg = ConfigMgr::Instance().settingConfig.get();
  const int t1 = cfg ? cfg->mainFunTimeTip01 : 60, t2 = cfg ? cfg->mainFunTimeTip02 : 10;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  tv->SetText(buf);
  auto* outline = tv->gameObject().GetComponent<engine::Outline>();
  auto paint = [tv, outline](engine::Color c, float outlineAlpha) {
    tv->SetColor(c);
    if (outline) outline->effectColor = {1, 1, 1, outlineAlpha};
  };
  const engine::Color normal{169 / 255.0f, 109 / 255.0f, 80 / 255.0f, 1};
  const engine::Color warn{244 / 255.0f, 90 / 255.0f, 89 / 255.0f, 1};
  if (!running) {
    paint(normal, 0);
    return;
  }
  // This branch sets no colour, so the text keeps what the previous call painted. With the
  // fallbacks 60 and 10 and one call a second, 60 plays the sound and turns to the warning colour,
  // 59 plays it again still in that colour, 58 returns to normal, and from 10 down each call
  // sounds and warns.
  if (s == t1 - 1) {
    AudioCtrl::Instance().PlayAudio(AudioDefine::countDownSound);
  } else if (s == t1 || s <= t2) {
    AudioCtrl::Instance().PlayAudio(AudioDefine::countDownSound);
    paint(warn, 1);
  } else {
    paint(normal, 0);
  }
}

}  // namespace Tolvane::UI::MainMenu
