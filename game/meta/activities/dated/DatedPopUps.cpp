/*
 * Runs the notices around the trophy calendar and the dragon-year festival. The trophy unlock
 * notice either lets the home queue go on or raises isInGuiding and starts the home guide; the
 * rules pop-up then forces a tap on its back button, lowers the flag and leads on to the calendar.
 * The festival notice leads into the market instead. Handlers and image loads hold weak pointers,
 * since a pop-up may be closed before they run.
 */
#include "game/meta/activities/dated/DatedPopUps.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/text/Utility.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "game/meta/activities/dated/TrophyLevelCtrl.h"
#include "game/meta/activities/dated/DatedScreens.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/TrophyChallUI.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIModule.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

// The banner shown here is hidden again in AfterClose.
void TrophyChallUnlockPopUI::MarkAnnounced() { AdServices()->ShowBanner(); }

// Announced once the player has seen the notice stand.
void TrophyChallUnlockPopUI::OnShowAnimOver() {
  TrophyLevelCtrl::I()->SetHavePopUnlockPopUI(true);
  ModeUnlockPopUI::OnShowAnimOver();
}

// The first visit's guide runs alone: the queue goes on once it is done.
bool TrophyChallUnlockPopUI::OpensNextOnClose() const { return TrophyLevelCtrl::I()->HaveComGuide(); }

void TrophyChallUnlockPopUI::AfterClose() {
  AdServices()->HideBanner();
  auto* trophy = TrophyLevelCtrl::I();
  // OpensNextOnClose reads the same flag, so closing either lets the queue go on or starts the
  // guide, not both.
  if (trophy->HaveComGuide()) return;
  // Stays raised from here, across screens, until the rules pop-up lowers it in GuideEnd.
  trophy->isInGuiding = true;
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) {
    home->RefreshEntries();
    home->StartTrophyChallGuide();
    home->SetImgFillMask(false);
  }
}

void TrophyChaIntroUI::MarkAnnounced() {
  const auto today = UtilityWays::Instance().GetCurDataTime();
  // The month's own trophy covers the rules' plain cup once it has come.
  TrophyChall_insertUICtrl::Instance().LoadTrophyInto(today.Month(), weak_from_this());
}

// Rules that ended the guide lead on to the calendar, not to the queue.
bool TrophyChaIntroUI::OpensNextOnClose() const { return !ranGuide_ && !TrophyLevelCtrl::I()->isInGuiding; }

void TrophyChaIntroUI::OnShowAnimOver() {
  // Taken before the base method runs, so a repeated call adds no second click handler and starts
  // no second guide.
  const bool first = !buttonsBound();
  ModeUnlockPopUI::OnShowAnimOver();
  if (!first) return;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto* back = objectList_.count("btnBack") ? Get<engine::Button>("btnBack") : nullptr;
  if (back)
    GameFramework::UIExtension::AddClick(back, [weak] {
      if (auto self = std::static_pointer_cast<TrophyChaIntroUI>(weak.lock())) self->OnCloseClick();
    });
  if (!TrophyLevelCtrl::I()->isInGuiding) {
    AdServices()->ShowBanner();
    return;
  }
  // Remembered separately because GuideEnd lowers isInGuiding before the pop-up closes; by that
  // flag alone OpensNextOnClose would let the queue run over the calendar.
  ranGuide_ = true;
  // During the guide the way on is the back button only.
  if (objectList_.count("btnExit"))
    if (auto* exit = Get("btnExit")) exit->SetActive(false);
  auto* rect = back ? dynamic_cast<engine::RectTransform*>(&back->gameObject().transform()) : nullptr;
  // Without a back button to point at there is no forced guide, but isInGuiding is still up, so
  // closing the pop-up ends the guide through AfterClose.
  if (!rect) return;
  ForceGuideCtrl::I().ShowGuiRectView(
      rect,
      [weak] {
        if (auto self = std::static_pointer_cast<TrophyChaIntroUI>(weak.lock())) self->GuideEnd();
      },
      RectMask{rect->rect().width, rect->rect().height, 0.0f});
}

void TrophyChaIntroUI::GuideEnd() {
  auto* trophy = TrophyLevelCtrl::I();
  // Reached from the guide tap and again from AfterClose. The first call lowers the flag before
  // CloseSelf, so the second one stops here and neither opens the calendar nor closes the pop-up
  // twice.
  if (!trophy->isInGuiding) return;
  ForceGuideCtrl::I().CloseForceGuideUI();
  trophy->SetHaveComGuide(true);
  trophy->isInGuiding = false;
  const auto& p = ProcessControl::I()->curProcessData;
  auto* ui = DatedScreens::Running();
  // The two flags stand for two calendar screens. This one gets its guide only if it is already
  // open; the other is opened when it is not there yet.
  if (p.isOpenTrophyChall) {
    if (auto panel = ui ? ui->GetUI<TrophyChall_insertUI>() : nullptr) panel->StartGuide();
  }
  if (p.isOpenTrophyChall_N) {
    if (auto cal = ui ? ui->GetUI<TrophyChallUI>() : nullptr) {
      cal->StartGuide();
    } else {
      // Set before the calendar is asked to open, as there is no screen yet on which StartGuide
      // could be called.
      TrophyChall_insertUICtrl::Instance().isOpenBtnGuide = true;
      HomeMenuUICtrl::Instance().OpenTrophyChallUI(nullptr, -1, -1, false);
    }
  }
  // The tap on the back button ends the rules too.
  CloseSelf();
}

void TrophyChaIntroUI::AfterClose() {
  AdServices()->HideBanner();
  // Closed another way while the guide ran: the guide still ends here.
  GuideEnd();
}

TrophyIntroUI::TrophyIntroUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

std::string TrophyIntroUI::GetTimeText(int year, int month) {
  const std::string format = LangSource::Get("TrophyCad_T");
  // A format without places for the date reads as the calendar's own month line.
  if (format.find("{0}") == std::string::npos) return TrophyChall_insertUI::NumericMonthText(year, month);
  // A text can hold {0} and still be malformed further on. Format's exception is caught and
  // logged, and the numeric month line is shown instead.
  try {
    return GameFramework::Utility::Text::Format(format, year, month);
  } catch (const std::exception& e) {
    GameFramework::CLog::Error("TrophyCad_T: " + std::string(e.what()));
    return TrophyChall_insertUI::NumericMonthText(year, month);
  }
}

void TrophyIntroUI::Awake() {
  SliceBorderedImages(gameObject());
  obj = engine::Ref<engine::GameObject>(Get("obj"));
  UtilityPopUIBase::Awake();
  auto arg = [this](size_t i) {
    // The pointer form of any_cast gives null instead of throwing, so an argument that is missing
    // or not an int reads as 0.
    const int* v = i < _args.size() ? std::any_cast<int>(&_args[i]) : nullptr;
    return v ? *v : 0;
  };
  year = arg(0);
  month = arg(1);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // The image may arrive after the pop-up is gone, or not at all; in both cases the callback
  // leaves things as they are.
  TrophyChall_insertUICtrl::Instance().LoadTrophyImg(month, [weak](engine::Texture2D* tex) {
    auto self = weak.lock();
    if (!self || !tex) return;
    if (auto* img = self->Get<engine::RawImage>("imgTrophy")) img->SetTexture(tex);
  });
  AdServices()->ShowBanner();
}

void TrophyIntroUI::Refresh() {
  if (auto* t = Get<engine::Text>("texGetTime")) t->SetText(GetTimeText(year, month));
}

void TrophyIntroUI::OnShowAnimOver() {
  // The handlers are added once, even if the animation's end is reported again.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  for (const char* name : {"btnExit", "btnBack"})
    GameFramework::UIExtension::AddClick(Get<engine::Button>(name), [weak] {
      auto self = weak.lock();
      if (!self) return;
      PlayClick();
      self->CloseSelf();
    });
}

void TrophyIntroUI::CloseBefore() {
  UtilityPopUIBase::CloseBefore();
  // Pairs with the ShowBanner at the end of Awake.
  AdServices()->HideBanner();
}

void DiagonActivityUnlockUI::MarkAnnounced() {
  AdServices()->ShowBanner();
  // Saved with the festival's record. It stops CheckActicityUnlock from queueing this notice again
  // on each of its checks.
  DragonYearActivityControl::I()->SetHavePopOpenUI(true);
  // Queued again meanwhile, it would open a second time behind the market.
  HomeMenuUICtrl::Instance().RemoveInPopUI(static_cast<int>(HomePopUI::DragonActivityUnlockUI));
}

// No scale-in: the start button works at once.
void DiagonActivityUnlockUI::OpenLater() {
  BaseUI::OpenLater();
  MarkAnnounced();
  if (auto* obj = objectList_.count("obj") ? Get("obj") : nullptr) obj->SetActive(true);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* start = objectList_.count("btnStart") ? Get<engine::Button>("btnStart") : nullptr)
    GameFramework::UIExtension::AddClick(start, [weak] {
      if (auto self = std::static_pointer_cast<DiagonActivityUnlockUI>(weak.lock())) self->OnStartClick();
    });
  StartHandPulse();
}

void DiagonActivityUnlockUI::OnStartClick() {
  PlayClick();
  // The market is opened before the notice closes, because the notice itself does not move the
  // home queue on. Without a UI module only the close happens.
  if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>())
    ui->Open("Tolvane.UI.MainMenu", "DragonMarketUI", {});
  CloseSelf();
}

void RegisterDatedPopUps() {
  GameFramework::UIScreenRegistry::Register<TrophyChallUnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<TrophyChaIntroUI>();
  GameFramework::UIScreenRegistry::Register<TrophyIntroUI>();
  GameFramework::UIScreenRegistry::Register<DiagonActivityUnlockUI>();
}

}  // namespace Tolvane::UI::MainMenu
