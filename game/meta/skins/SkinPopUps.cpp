/*
 * Works out the length of a timed skin try-out and runs the two screens that show a skin large. In
 * both, Awake reads the arguments that later steps rely on, OpenLater loads the picture and
 * connects the buttons, and CloseBefore stops what is still running. The try-out screen also
 * computes its offer in Refresh; a watched video pays that offer through OnWatched, then the
 * screen closes and passes control to the home's waiting pop-ups or to the activity. Callbacks
 * hold the screens weakly, so a late picture, video result or timer does nothing once the screen
 * is gone.
 */
#include "game/meta/skins/SkinPopUps.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/ads/video/UIVideoBtn.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/meta/skins/HeadSkinUIControl.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

// The first try-out uses only startMin. A later one grows from the length of the last period,
// taken from its two stamps. With 10, 30 and 5 minutes, the first offer is 10; after a period of
// 10 the next is 15 with the extra mark; after one of 30 it is 30 without the mark.
TryoutOffer TryoutOffer::For(const TryoutUIInfo& info, int startMin, int perMaxMin, int continueAddMin) {
  TryoutOffer o;
  if (info.isFirst) {
    o.ms = static_cast<std::int64_t>(startMin) * 60000;
    return o;
  }
  const std::int64_t last = info.endTimespan - info.startTimespan;
  GameFramework::CLog::Log(GameFramework::FormatMessage("GetAlreadyTryoutTimeMs:已经试用{0}min", std::to_string(last / 60000)));
  // Widened to 64 bits before the multiplication, so the product in milliseconds is not formed in
  // int.
  const std::int64_t cap = static_cast<std::int64_t>(perMaxMin) * 60000;
  if (last < cap) {
    o.ms = last + static_cast<std::int64_t>(continueAddMin) * 60000;
    o.addMark = true;
  } else {
    o.ms = cap;
  }
  GameFramework::CLog::Log(GameFramework::FormatMessage("GetAlreadyTryoutTimeMs:下次试用{0}min", std::to_string(o.ms / 60000)));
  return o;
}

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;
using SkinType = NewSkinConst::SkinType;

namespace {
// The video rows of the try-out offers.
constexpr int kBgTryoutVideo = 1030;
constexpr int kCupTryoutVideo = 1031;
// Null until the holder and its tube control exist. The screens then open without loading the
// skin's picture.
NewSkinUIControl* Holder() {
  return NewSkinUIControl::HasInstance() && NewSkinUIControl::I()->cupSkinControl ? NewSkinUIControl::I() : nullptr;
}
bool IsOpen(const char* name) {
  auto* ui = UtilityHelper::UIModule();
  return ui && ui->GetUI(name);
}
// Null for a missing object and for one whose transform is not a RectTransform.
engine::RectTransform* RectOfGo(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
// The picture arrives into both images at its own size.
std::function<void(engine::Sprite*)> IntoBoth(std::weak_ptr<GameFramework::BaseUI> weak) {
  // The load can finish after the screen has closed, hence the weak reference. The null test
  // matters too, because icon loaders also call back once with nothing, and that call must not
  // clear the images.
  return [weak](engine::Sprite* s) {
    auto self = weak.lock();
    if (!self || !s) return;
    for (const char* name : {"imgSkinIconRect", "imgSkinIconShow"})
      if (auto* img = self->Get<engine::Image>(name)) {
        img->SetSprite(s);
        // Has to follow SetSprite, since the native size is that of the sprite just set.
        img->SetNativeSize();
      }
  };
}
// A canvas of its own lets the icon be sorted apart from its parent. An existing canvas is reused,
// so a repeated call does not add a second one.
void SortAbove(GameFramework::BaseUI& ui) {
  auto* go = ui.Get("imgSkinIconRect");
  if (!go) return;
  auto* canvas = go->GetComponent<engine::Canvas>();
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName("UIStory");
  canvas->SetSortingOrder(2);
}
}  // namespace

// ---- the try-out offer

SkinTryOutUI::SkinTryOutUI() : delay_(TimeType::SecTimeCount_Engine, 1.0f, false) {
  // The delay's initial 1.0 is only a start value; Awake sets the length that is used.
  UINode = GameFramework::EUINode::UIStory;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void SkinTryOutUI::Register() { GameFramework::UIScreenRegistry::Register<SkinTryOutUI>(); }

// True when the level screen is open and none of the settle, home and relive screens is. Awake
// asks it before reporting a pause and CloseBefore before reporting that the level goes on.
bool SkinTryOutUI::LevelInFront() {
  return IsOpen("MainFunUI") && !IsOpen("GameSettleUI") && !IsOpen("HomeMenuUI") && !IsOpen("GameReliveUI");
}

void SkinTryOutUI::Awake() {
  SliceBorderedImages(gameObject());
  info = GetArg<TryoutUIInfo>(0);
  AdServices()->ShowBanner();
  UtilityHelper::ChangeFont(gameObject());
  // An id without a row leaves the defaults: a tube with resource index 0.
  if (const auto* row = ConfigHelper::Instance().GetNewSkinConfig(info.skinID)) {
    kind = static_cast<SkinType>(row->skinType);
    resIndex = row->resIndex;
  }
  if (LevelInFront()) AdServices()->ReportLevelPause();
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  // The setting is in milliseconds and the timer takes seconds: 1500 becomes 1.5. Without settings
  // the decline text waits 2 seconds.
  delay_.SetTimeV(s ? s->noTryBtnShowDelayT / 1000.0f : 2.0f);
  isClosing = false;
}

void SkinTryOutUI::Refresh() {
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  // The fallbacks 10, 30 and 5 are minutes. The offer is stored because OnWatched later pays the
  // same length that is shown here.
  offer = TryoutOffer::For(info, s ? s->startTryoutTime : 10, s ? s->perMaxTryTime : 30, s ? s->continueAddTryTime : 5);
  if (auto* t = Get<engine::Text>("texBtnAD")) t->SetText(LangSource::Get(info.isFirst ? "TryoutSkinUI_Btn1" : "TryoutSkinUI_Btn2"));
  if (auto* flag = Get("imgAddFlg")) flag->SetActive(!info.isFirst && offer.addMark);
  if (auto* t = Get<engine::Text>("texAddTime")) t->SetText("+" + std::to_string(s ? s->continueAddTryTime : 5));
  // Whole minutes, rounded down: an offer of 930000 ms is shown as 15, while the 30 seconds stay
  // in offer.ms and are granted.
  if (auto* t = Get<engine::Text>("texTime")) t->SetText(LangFormat("TryoutSkinUI_DescMinT", std::to_string(offer.ms / 60000)));
  // The layout's button carries one row; the offer's kind picks its own.
  if (auto* b = dynamic_cast<UIVideoBtn*>(Get<engine::Button>("btnGetAD")))
    b->ResetVideoBtnData(kind == SkinType::bgSkin ? kBgTryoutVideo : kCupTryoutVideo);
  if (auto* o = Get("objGetAD")) o->SetActive(true);
  // Hidden at first; the timer started in OpenLater brings it back.
  if (auto* no = Get("texNoGet")) no->SetActive(false);
}

void SkinTryOutUI::OpenLater() {
  BaseUI::OpenLater();
  // Keeps the buttons clear of the banner that Awake asked for. With a banner height of 150,
  // buttons at 120 move up to 150 and buttons at 200 stay.
  if (auto* btns = RectOfGo(Get("objBtn")); btns && btns->anchoredPosition().y <= LevelControl::I()->bannerH)
    btns->SetAnchoredPosition({btns->anchoredPosition().x, LevelControl::I()->bannerH});
  // The screen's own buttons and timer keep these callbacks; a strong reference in them could keep
  // the screen alive.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* h = Holder()) {
    if (kind == SkinType::bgSkin) {
      h->bgSkinControl->LoadIconSprite(resIndex, IntoBoth(weak));
    } else {
      UIExtension::SetSprite(Get<engine::Image>("imgIcon"), "skinShowBg_01", "SkinUI");
      h->cupSkinControl->LoadIconSprite(resIndex, IntoBoth(weak));
    }
  }
  // The backdrop belongs to tubes; a background picture is shown without it.
  if (auto* icon = Get<engine::Image>("imgIcon")) icon->SetEnabled(kind == SkinType::cupSkin);
  SortAbove(*this);
  // Switches touch for the whole button block at once, so declining and watching are blocked
  // together. Without a canvas group it does nothing.
  auto group = [weak](bool on) {
    auto self = weak.lock();
    auto* btns = self ? self->Get("objBtn") : nullptr;
    if (auto* g = btns ? btns->GetComponent<engine::CanvasGroup>() : nullptr) g->SetBlocksRaycasts(on);
  };
  if (auto* no = Get("texNoGet"))
    UIExtension::AddClick(no, [weak, group] {
      auto self = std::static_pointer_cast<SkinTryOutUI>(weak.lock());
      // A second tap, or one after the video has paid, stops here, so the screen is not closed
      // twice.
      if (!self || self->isClosing) return;
      self->isClosing = true;
      group(false);
      PlayClick();
      self->CloseSelf();
    });
  // A tap while no video can start leaves the buttons live, so the offer can still be declined.
  if (auto* b = Get<engine::Button>("btnGetAD"))
    ListenLevelVideoBtn(
        b, kind == SkinType::bgSkin ? "skin_tryout_bg" : "skin_tryout_cup",
        [group](bool active) {
          if (!active) return;
          PlayClick();
          // From here until the video's result the offer cannot be declined.
          group(false);
        },
        [weak, group](bool watched) {
          auto self = std::static_pointer_cast<SkinTryOutUI>(weak.lock());
          if (!self) return;
          if (!watched) {
            // An unfinished video pays nothing and gives the buttons back, so the player can try
            // again or decline.
            group(true);
            return;
          }
          self->OnWatched(true);
        });
  // The callback removes its own timer after showing the decline text, so it runs once.
  delay_.AddTimeCount(nullptr, nullptr, [weak] {
    auto self = std::static_pointer_cast<SkinTryOutUI>(weak.lock());
    if (!self) return;
    if (auto* no = self->Get("texNoGet")) no->SetActive(true);
    self->delay_.RemoveTimeCount();
  });
}

void SkinTryOutUI::OnWatched(bool) {
  // Set before anything is paid, so a tap on the decline text can no longer close the screen.
  isClosing = true;
  // Every rewarded video counts for the tasks and the titles before it pays.
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  // A first try-out passes only the kind, leaving the length to the activity; a continuation
  // passes the length computed in Refresh. Both come before CloseSelf, because closing may ask the
  // activity to show its try-out info.
  if (info.isFirst)
    ActivityServices()->DragonStartTryOutSkin(static_cast<int>(kind));
  else
    ActivityServices()->DragonContinueTryOutSkin(static_cast<int>(kind), offer.ms);
  CloseSelf();
}

void SkinTryOutUI::CloseBefore() {
  BaseUI::CloseBefore();
  if (LevelInFront()) AdServices()->ReportLevelContinue(true);
  // Needed when the screen closes before the delay has run out.
  delay_.RemoveTimeCount();
  auto* ui = UtilityHelper::UIModule();
  auto home = ui ? std::dynamic_pointer_cast<HomeMenuUI>(ui->GetUI("HomeMenuUI")) : nullptr;
  // With pop-ups waiting on the home, the next one takes over and the activity's try-out info is
  // left out. With an empty queue or no home, the activity is asked to show it.
  if (home && !HomeMenuUICtrl::Instance().popUITypes.empty()) {
    home->CheckShowPopUI(false);
    AdServices()->HideBanner();
    return;
  }
  // The home is shown without the banner; when there is no home, the banner that Awake requested
  // is left on.
  if (home) AdServices()->HideBanner();
  ActivityServices()->DragonShowTryUIInfo();
}

// ---- the unlock celebration

UnlockUI::UnlockUI() {
  UINode = GameFramework::EUINode::UIStory;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void UnlockUI::Register() { GameFramework::UIScreenRegistry::Register<UnlockUI>(); }

void UnlockUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // The arguments are the kind as a number and then the resource index, not a skin id, so no table
  // lookup is needed here.
  kind = static_cast<SkinType>(GetArg<int>(0));
  resIndex = GetArg<int>(1);
}

void UnlockUI::OpenLater() {
  BaseUI::OpenLater();
  if (!Get("imgSkinIconRect") || !Get("imgSkinIconShow")) return;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* bg = Get<engine::Image>("imgSkinIconBg"))
    bg->SetEnabled(kind == SkinType::cupSkin || kind == SkinType::bgSkin || kind == SkinType::comEffectSkin);
  // May be null; each case tests it before loading a picture.
  auto* h = Holder();
  switch (kind) {
    case SkinType::cupSkin:
      UIExtension::SetSprite(Get<engine::Image>("imgIcon"), "skinShowBg_01", "SkinUI");
      if (h) h->cupSkinControl->LoadIconSprite(resIndex, IntoBoth(weak));
      break;
    case SkinType::bgSkin:
      if (h) h->bgSkinControl->LoadIconSprite(resIndex, IntoBoth(weak));
      break;
    case SkinType::comEffectSkin:
      UIExtension::SetSprite(Get<engine::Image>("imgIcon"), "qyx_pfsc_sgd2", "HomeLevelItem");
      if (h) h->comEffectSkinControl->LoadIconSprite(resIndex, IntoBoth(weak));
      break;
    case SkinType::headSkin:
    case SkinType::headFramSkin: {
      if (HeadSkinUIControl::HasInstance()) HeadSkinUIControl::I()->GotoShowSkinItem(kind);
      // Heads and frames take their picture by the name of the skin in use; resIndex plays no part
      // in this case. Without the holder the name is empty.
      const std::string name = !h                          ? std::string()
                               : kind == SkinType::headSkin ? h->headSkinControl->curSkinName()
                                                            : h->headFrameSkinControl->curSkinName();
      for (const char* n : {"imgSkinIconRect", "imgSkinIconShow"})
        UIExtension::SetSprite(Get<engine::Image>(n), name, "CountryFlag", true);
      // Only heads and frames shrink into place; their sprite is set directly instead of through a
      // loader's callback.
      PopIn();
      break;
    }
  }
  if (auto* icon = Get<engine::Image>("imgIcon"))
    icon->SetEnabled(kind == SkinType::cupSkin || kind == SkinType::comEffectSkin);
  SortAbove(*this);
  UIExtension::AddClick(Get<engine::Button>("btnGet"), [weak] {
    auto self = weak.lock();
    if (!self) return;
    PlayClick();
    self->CloseSelf();
  });
}

// An earlier run is stopped first, so two tweens never drive the same scale. The scale is set to 5
// before the tween is made because the getter reads the current value; from there it goes down to
// 1 in half a second.
void UnlockUI::PopIn() {
  scale_.Kill(false);
  auto* rect = RectOfGo(Get("imgSkinIconRect"));
  if (!rect) return;
  rect->SetLocalScale({5, 5, 5});
  // Both tween functions check this reference, so a rectangle that is gone is read as 1 and not
  // written.
  engine::Ref<engine::RectTransform> ref(rect);
  scale_ = engine::Tweens::To([ref] { return ref ? ref->localScale().x : 1.0f; },
                             [ref](float v) {
                               if (auto* r = ref.Get()) r->SetLocalScale({v, v, v});
                             },
                             1.0f, 0.5f)
               .SetEase(engine::Ease::InOutQuart);
}

void UnlockUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Closing within the half second would otherwise leave the tween running on a screen that is
  // going away.
  scale_.Kill(false);
}

}  // namespace Tolvane::UI::MainMenu
