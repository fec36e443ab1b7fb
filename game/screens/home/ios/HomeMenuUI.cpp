/*
 * Lights the tabs by image alpha on each page change and times the level-up fill. PlayWaterRise
 * starts the wave animation and riseTimer_ together, and the sequence goes on through
 * AfterWaterRise when the timer fires. CompleteWaterRise and CloseBefore remove that timer first,
 * so a skipped or closed rise no longer continues from it.
 */
#include "game/screens/home/ios/HomeMenuUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/screens/home/HomeMenuPager.h"
#include "game/screens/home/HomeMenuUICtrl.h"

namespace Tolvane::UI::MainMenu_IOS {

// Both objects stay active and trade alpha: lit gives the background 1 and the tab 0. A missing
// object or Image is skipped.
void HomeMenuUI::SetTabLit(const char* bg, const char* tab, bool lit) {
  auto alpha = [](engine::GameObject* go, float a) {
    if (auto* img = go ? go->GetComponent<engine::Image>() : nullptr) {
      engine::Color c = img->color();
      c.a = a;
      img->SetColor(c);
    }
  };
  alpha(Find(bg), lit ? 1.0f : 0.0f);
  alpha(Find(tab), lit ? 0.0f : 1.0f);
}

void HomeMenuUI::OnPageChanged(int page) {
  // Page 4 lights the rank tab either way; page 3 does so only while the trophy page is off.
  const bool rank = page == 4 || (page == 3 && !MainMenu::HomeMenuPager::TrophyPageOn());
  SetTabLit("imgSelectHomeBg", "btnHome", page == 2);
  SetTabLit("imgSelectSkinBg", "btnSkin", page == 1);
  SetTabLit("imgSelectRankBg", "btnRank", rank);
  MainMenu::HomeMenuUI::OnPageChanged(page);
}

void HomeMenuUI::PlayWaterRise() {
  // The current level's item fills its progress line; the sequence goes on when the timer fires.
  HomeMenuUICtrl::Instance().PlayWaveUpAnim(nullptr);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  riseTimer_.AddTimeCount(nullptr, nullptr, [weak] {
    auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock());
    if (!self) return;
    self->riseTimer_.RemoveTimeCount();
    self->AfterWaterRise();
  });
}

void HomeMenuUI::CompleteWaterRise() {
  riseTimer_.RemoveTimeCount();
  HomeMenuUICtrl::Instance().ForeceStopWaveUpAnim();
}

void HomeMenuUI::OnLevelListEdgeChanged(std::pair<GameFramework::IUScrollRectItem*, GameFramework::IUScrollRectItem*>) {
  RefreshGotoBtn();
}

void HomeMenuUI::CloseBefore() {
  riseTimer_.RemoveTimeCount();
  MainMenu::HomeMenuUI::CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu_IOS
