#include "game/meta/activities/dated/DatedPopUps.h"

#include "engine/ui/Button.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "game/meta/activities/dated/TrophyLevelCtrl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

void TrophyChallUnlockPopUI::MarkAnnounced() { TrophyLevelCtrl::I()->SetHavePopUnlockPopUI(true); }

void TrophyChallUnlockPopUI::AfterClose() {
  auto* trophy = TrophyLevelCtrl::I();
  if (trophy->HaveComGuide()) return;
  trophy->isInGuiding = true;
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) {
    home->RefreshEntries();
    home->StartTrophyChallGuide();
    home->SetImgFillMask(false);
  }
}

void TrophyChaIntroUI::OnShowAnimOver() {
  ModeUnlockPopUI::OnShowAnimOver();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* back = objectList_.count("btnBack") ? Get<engine::Button>("btnBack") : nullptr)
    GameFramework::UIExtension::AddClick(back, [weak] {
      if (auto self = std::static_pointer_cast<TrophyChaIntroUI>(weak.lock())) self->OnCloseClick();
    });
  // During the guide the way on is the back button only.
  if (TrophyLevelCtrl::I()->isInGuiding && objectList_.count("btnExit"))
    if (auto* exit = Get("btnExit")) exit->SetActive(false);
}

void TrophyChaIntroUI::AfterClose() {
  auto* trophy = TrophyLevelCtrl::I();
  if (!trophy->isInGuiding) return;
  trophy->SetHaveComGuide(true);
  trophy->isInGuiding = false;
  const auto& p = ProcessControl::I()->curProcessData;
  if (p.isOpenTrophyChall_N && !HomeMenuUICtrl::Instance().isTrophyInsertOpened) {
    TrophyChall_insertUICtrl::Instance().isOpenBtnGuide = true;
    HomeMenuUICtrl::Instance().OpenTrophyChallUI(nullptr, -1, -1, false);
  }
}

void DiagonActivityUnlockUI::MarkAnnounced() {
  auto* dragon = DragonYearActivityControl::I();
  dragon->SetHavePopOpenUI(true);
}

void RegisterDatedPopUps() {
  GameFramework::UIScreenRegistry::Register<TrophyChallUnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<TrophyChaIntroUI>();
  GameFramework::UIScreenRegistry::Register<DiagonActivityUnlockUI>();
}

}  // namespace Tolvane::UI::MainMenu
