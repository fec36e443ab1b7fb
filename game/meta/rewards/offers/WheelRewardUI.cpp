/*
 * Shows the prize wheel, turns it and hands over what it lands on. The screen binds the buttons
 * and decides between a free and a video spin, while its controller loads the sector items, fixes
 * the winner before the wheel moves and animates towards it. A spin runs from the button through
 * StartRot and one OnSpinFrame per frame to OnSpinOver, which pays through WheelEvDayRewardControl
 * and then calls the screen back to unlock and refresh. Closing stops the frame handle and gives
 * the items back to their pool.
 */
#include "game/meta/rewards/offers/WheelRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/rewards/offers/WheelEvDayRewardControl.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/SmallWidgets.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::UIExtension;

namespace {
engine::RectTransform* RectOf(GameFramework::UIObject& ui, const char* name) {
  auto* go = ui.Get(name);
  // Null both when the object is missing and when its transform is of another kind, so callers
  // must expect null.
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
constexpr const char* kItemPath = "ui/MainMenu/items/WheelItem";
// Asks first whether the owner exists, so each user here has to handle null.
WheelEvDayRewardControl* Ctrl() {
  return WheelEvDayRewardControl::HasInstance() ? WheelEvDayRewardControl::I() : nullptr;
}
const engine::Color kSectorA{1.0f, 0.92f, 0.64f, 1}, kSectorB{1.0f, 0.97f, 0.92f, 1};
}  // namespace

// --- WheelItem

void WheelItem::SetData(const WheelComRewardData& data, float sectorAngle, int index) {
  const std::string num = std::to_string(data.RewardNum);
  for (const char* name : {"texNum", "texOutLineNum"})
    if (auto* t = Get<engine::Text>(name)) t->SetText(num);
  if (auto* sector = Get<engine::Image>("imgSector")) {
    // A wedge of the disc centred on the item's own up direction.
    sector->SetFillAmount(sectorAngle / 360.0f);
    // With 8 sectors the angle is 45: the fill is 0.125, and turning the wedge by 22.5 degrees
    // puts half of it on each side of the item's axis.
    sector->gameObject().transform().SetLocalEulerAngles({0, 0, sectorAngle / 2});
    sector->SetColor(index % 2 == 0 ? kSectorA : kSectorB);
  }
  auto* icon = Get<engine::Image>("imgItemIcon");
  if (!icon) return;
  const auto* p = ProcessControl::I();
  std::string sprite, atlas = "MainFunUI";
  float scale = 1;
  switch (data.RewardType) {
    case 0:
      if (data.Level == 1) {
        sprite = "jb_d", atlas = "PublickBK";
      } else if (data.Level == 2) {
        sprite = "jb_d2";
      } else {
        sprite = "jb_d3", scale = 0.8f;
      }
      break;
    case 1: sprite = "qyx_yx_ch"; break;
    case 2: sprite = "qyx_yx_slt"; break;
    case 3: sprite = "qyx_yx_ts"; break;
    case 4: sprite = p->addItemIconName(false); break;
    case 5: sprite = p->RearrIconName(); break;  // a rearrange prize shows its own icon, not a coin
    default: return;
  }
  // The sector's own icon size: our art's native sizes are not the wheel's.
  UIExtension::SetSprite(icon, sprite, atlas, false);
  // Set even when it is 1, since a pooled item may still carry the 0.8 of an earlier large coin
  // prize.
  icon->gameObject().transform().SetLocalScale({scale, scale, 1});
}

void WheelItem::Recycle() { UnSpawnHomeListItem(gameObject()); }

// --- WheelRewardUICtrl

WheelRewardUICtrl::WheelRewardUICtrl() {
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    speedSteps_ = ParseWheelSteps(s->wheelAddSpeValue);
    cruiseSpeed_ = static_cast<float>(s->wheelTempSped);
    // The table gives milliseconds: 2500 becomes 2.5 seconds.
    cruiseTime_ = static_cast<float>(s->wheelTempSpedT) / 1000.0f;
  }
  // A tuning tool in the scene replaces the table's spin (its times in seconds).
  if (const auto* tool = GameFramework::WheelConfigTool::I; tool && tool->isUseConfig) {
    // The table's steps may already be in the list, and the tool's steps must not be added behind
    // them.
    speedSteps_.clear();
    for (const auto& step : tool->wheelAddSpeValue) speedSteps_.push_back({step.t, step.rotValue});
    cruiseSpeed_ = static_cast<float>(tool->wheelTempSped);
    cruiseTime_ = static_cast<float>(tool->wheelTempSpedT);
  }
}

WheelRewardUICtrl::~WheelRewardUICtrl() { StopSpinHandle(); }

void WheelRewardUICtrl::StartLoadWheelItems(engine::RectTransform* content, std::function<void()> onDone) {
  afterItemsLoaded_ = std::move(onDone);
  wheelContent_ = content;
  auto* ctrl = Ctrl();
  const auto prizes = ctrl ? ctrl->curRewardDatas() : std::vector<WheelComRewardData>{};
  // The division below needs at least one prize. The onDone callback is not run in this case.
  if (prizes.empty()) {
    CLog::Warning("WheelRewardUI: the wheel has no prizes");
    return;
  }
  sectorAngle = 360.0f / static_cast<float>(prizes.size());
  // Each load gets its own token. An item that arrives with an older one belongs to a wheel that
  // was closed or loaded again, and it goes back to the pool.
  const int token = ++loadToken_;
  for (size_t i = 0; i < prizes.size(); ++i) {
    // The prizes are captured by value, so every item of this load sees the same list even if the
    // owner draws a new wheel meanwhile.
    SpawnHomeListItem(kItemPath, [token, prizes](engine::GameObject* go) {
      if (!go) return;
      if (!HasInstance() || token != Instance().loadToken_ || !Instance().wheelContent_) {
        UnSpawnHomeListItem(go);
        return;
      }
      Instance().PlaceItem(go, prizes);
    });
  }
}

void WheelRewardUICtrl::PlaceItem(engine::GameObject* go, const std::vector<WheelComRewardData>& prizes) {
  // The sector is given by order of arrival, not of request. The items are alike until SetData, so
  // whichever comes first becomes sector 0.
  const int index = static_cast<int>(wheelItems_.size());
  if (index >= static_cast<int>(prizes.size())) {
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(&wheelContent_->gameObject().transform(), false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalScale({1, 1, 1});
  auto item = std::make_unique<WheelItem>();
  item->InstantiateNoNewItem(go);
  item->SetData(prizes[static_cast<size_t>(index)], sectorAngle, index);
  // Sectors are laid out in the negative direction: with 8 of them, index 2 is turned by -90
  // degrees.
  go->transform().SetLocalEulerAngles({0, 0, -sectorAngle * static_cast<float>(index)});
  wheelItems_.push_back(std::move(item));
  // Holds only when the last item is in place, so the screen's buttons are not bound to a
  // half-built wheel.
  if (wheelItems_.size() == prizes.size() && afterItemsLoaded_) afterItemsLoaded_();
}

void WheelRewardUICtrl::StartRot(engine::RectTransform* wheel, std::function<void()> onOver, bool isFreeSpin) {
  auto* ctrl = Ctrl();
  if (!wheel || !ctrl || ctrl->curRewardDatas().empty()) return;
  wheelContent_ = wheel;
  onSpinOver_ = std::move(onOver);
  isFreeSpin_ = isFreeSpin;
  // The winner is fixed before the wheel moves, and the plan below is made for that sector. The
  // prize is copied, so paying it later does not depend on the list staying unchanged.
  wonIndex_ = ctrl->CurCanGetGiftIndex();
  wonReward_ = ctrl->curRewardDatas()[static_cast<size_t>(wonIndex_)];
  const float start = wheel->localEulerAngles().z;
  CLog::Log("InitWheelData：" + std::to_string(start));
  // The plan begins at the present angle, so a second spin goes on from where the first one
  // stopped.
  spinner_.Start(start, PlanWheelSpin(start, speedSteps_, cruiseSpeed_, cruiseTime_, sectorAngle, wonIndex_));
  // Drops a handle left over from an earlier spin, so the wheel is not advanced twice in one
  // frame.
  StopSpinHandle();
  spinHandle_ = GameFramework::UpdateManager::AddHandle([] {
    if (HasInstance()) Instance().OnSpinFrame();
  });
}

void WheelRewardUICtrl::OnSpinFrame() {
  if (!spinner_.Spinning()) return;
  const bool more = spinner_.Advance(engine::Time::DeltaTime());
  // Written before the end is handled, so the wheel already rests at its final angle when the
  // prize is paid.
  if (wheelContent_) wheelContent_->SetLocalEulerAngles({0, 0, spinner_.Angle()});
  if (!more) OnSpinOver();
}

void WheelRewardUICtrl::OnSpinOver() {
  StopSpinHandle();
  // Paying comes before the callback, because the screen's refresh must read the spin counts after
  // this spin is used up.
  if (auto* ctrl = Ctrl()) ctrl->GetCurGift(&wonReward_, isFreeSpin_);
  // Moved into a local first, so the callback may set a new onSpinOver_ without destroying the
  // function that is running.
  if (auto done = std::move(onSpinOver_)) done();
}

void WheelRewardUICtrl::StopSpinHandle() {
  // The value -1 stands for no handle, which makes repeated calls harmless.
  if (spinHandle_ >= 0) GameFramework::UpdateManager::RemoveHandleById(spinHandle_);
  spinHandle_ = -1;
}

// A spin cut off here neither pays nor uses up its count, since both happen in OnSpinOver.
void WheelRewardUICtrl::CloseUIBefore() {
  StopSpinHandle();
  spinner_ = WheelSpinner();
  // Makes the tokens of items still loading out of date, so they return to the pool instead of
  // joining a closed wheel.
  ++loadToken_;
  for (auto& item : wheelItems_) item->Recycle();
  wheelItems_.clear();
  wheelContent_ = nullptr;
  onSpinOver_ = nullptr;
}

namespace UI::MainMenu {

namespace {
void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}
}  // namespace

WheelRewardUI::WheelRewardUI() {
  UINode = GameFramework::EUINode::UIAlert;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

WheelRewardUI::~WheelRewardUI() = default;

void WheelRewardUI::Register() { GameFramework::UIScreenRegistry::Register<WheelRewardUI>(); }

void WheelRewardUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ShowBanner();
  // These stay hidden while the sectors load; RefreshBtnShow later shows the ones that fit the
  // spins left.
  for (const char* name : {"btnStart", "btnStarADGray", "objBtnStartAD", "texCount", "texTip"}) Show(*this, name, false);
  auto& ctrl = WheelRewardUICtrl::Instance();
  ctrl.wheelRewardUI = std::static_pointer_cast<WheelRewardUI>(shared_from_this());
  // A weak pointer, so a load still under way does not keep a closed screen alive.
  std::weak_ptr<BaseUI> weak = weak_from_this();
  ctrl.StartLoadWheelItems(RectOf(*this, "imgWeelContent"), [weak] {
    if (auto self = std::static_pointer_cast<WheelRewardUI>(weak.lock())) self->OnWheelLoaded();
  });
}

void WheelRewardUI::OnWheelLoaded() {
  // A second call must not add the click handlers again, or one tap would act twice.
  if (!bound_) {
    bound_ = true;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // Wraps a method so that a click does nothing once the screen is gone.
    auto on = [weak](void (WheelRewardUI::*f)()) {
      return [weak, f] {
        if (auto self = std::static_pointer_cast<WheelRewardUI>(weak.lock())) ((*self).*f)();
      };
    };
    UIExtension::AddClick(Get<engine::Button>("btnStart"), on(&WheelRewardUI::OnStart));
    // The first callback answers the tap and the second the outcome of the video; only the second
    // one can start a spin.
    ListenLevelVideoBtn(
        Get<engine::Button>("btnStarAD"), "WheelRewardUI",
        [weak](bool active) {
          auto self = std::static_pointer_cast<WheelRewardUI>(weak.lock());
          if (self && active) self->OnVideoClick();
        },
        [weak](bool ok) {
          if (auto self = std::static_pointer_cast<WheelRewardUI>(weak.lock())) self->OnVideoResult(ok);
        });
    UIExtension::AddClick(Get<engine::Button>("btnStarADGray"), [] {
      PlayClick();
      UtilityHelper::ShowTips<TipUI>(LangConfigHelper::Instance().wheelTip03());
    });
    UIExtension::AddClick(Get<engine::Button>("btnClose"), on(&WheelRewardUI::OnClose));
  }
  RefreshBtnShow();
}

void WheelRewardUI::RefreshBtnShow() {
  auto* ctrl = Ctrl();
  const int free = ctrl ? ctrl->IsCanFreeGet() : 0, video = ctrl ? ctrl->CanVideoGetCount() : 0;
  // The close button hides while a free spin waits, so the day's free spin is used first.
  const int state = free >= 1 ? 0 : video > 0 ? 1 : 2;
  // State 0 is a free spin waiting, 1 only video spins, 2 nothing left. One free and three video
  // spins give 0, and after the free spin the same wheel gives 1. The order of the tips follows
  // these numbers.
  const char* tips[] = {"wheelTip01", "wheelTip02", "wheelTip03"};
  Show(*this, "texTip", true);
  if (auto* t = Get<engine::Text>("texTip")) t->SetText(LangSource::Get(tips[state]));
  Show(*this, "btnStart", state == 0);
  Show(*this, "imgPoint", state != 2);
  Show(*this, "imgPointGray", state == 2);
  Show(*this, "btnStarADGray", state == 2);
  Show(*this, "objBtnStartAD", state == 1);
  Show(*this, "btnClose", state != 0);
  Show(*this, "texCount", state == 1);
  // State 1 needs a video count above 0, which only an existing ctrl can give, so ctrl is not null
  // here.
  if (state == 1)
    if (auto* t = Get<engine::Text>("texCount")) t->SetText(ctrl->GetVideoCountTex());
}

void WheelRewardUI::Lock(bool locked) {
  if (auto* group = Get<engine::CanvasGroup>("obj")) {
    group->SetInteractable(!locked);
    group->SetBlocksRaycasts(!locked);
  }
}

void WheelRewardUI::Spin(bool isFreeSpin) {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  WheelRewardUICtrl::Instance().StartRot(RectOf(*this, "imgWeelContent"), [weak] {
    if (auto self = std::static_pointer_cast<WheelRewardUI>(weak.lock())) {
      // Runs after the prize was paid, so the buttons come back with the new counts.
      self->Lock(false);
      self->RefreshBtnShow();
    }
  }, isFreeSpin);
}

void WheelRewardUI::OnStart() {
  auto* ctrl = Ctrl();
  // The lock alone is not relied on: a tap during a spin or with no free spin left is refused here
  // as well.
  if (WheelRewardUICtrl::Instance().isSpinning() || !ctrl || ctrl->IsCanFreeGet() < 1) return;
  Lock(true);
  PlayClick();
  Spin(true);
}

void WheelRewardUI::OnVideoClick() {
  auto* b = Get<engine::Button>("btnStarAD");
  if ((b && !b->interactable()) || WheelRewardUICtrl::Instance().isSpinning()) return;
  // This lock lasts through the video. OnVideoResult either releases it or leaves it on for the
  // spin.
  Lock(true);
  PlayClick();
}

void WheelRewardUI::OnVideoResult(bool watched) {
  auto* ctrl = Ctrl();
  // The count is checked again after the video, since it may have changed since the tap. A video
  // that was not watched only gives the buttons back.
  if (!watched || !ctrl || ctrl->CanVideoGetCount() < 1) {
    Lock(false);
    return;
  }
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  // Stays hidden while the wheel turns; RefreshBtnShow decides about it again after the spin.
  Show(*this, "btnClose", false);
  Spin(false);
}

void WheelRewardUI::OnClose() {
  // Closing during a spin would drop the prize before OnSpinOver pays it.
  if (WheelRewardUICtrl::Instance().isSpinning()) return;
  // Touches are cut off at once, so a second tap cannot reach a button while the screen closes.
  if (auto* group = Get<engine::CanvasGroup>("obj")) group->SetBlocksRaycasts(false);
  PlayClick();
  CloseSelf();
}

void WheelRewardUI::CloseBefore() {
  BaseUI::CloseBefore();
  WheelRewardUICtrl::Instance().CloseUIBefore();
  AdServices()->HideBanner();
  // Comes last, so the home screen's pop-ups go on only after this wheel has given up its items
  // and the banner.
  HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace UI::MainMenu

}  // namespace Tolvane
