/*
 * Runs the ball-level screen around the level list, which StickModelLevelUICtrl fills and moves.
 * Awake binds the buttons and starts the guide if one is under way, Refresh fits the list to the
 * space above the lower bar, and OpenLater has the controller create the items in it. Starting a
 * level and going back both end in CloseSelf. The guide's hand runs on an endless tween, which has
 * to be killed when the guide ends or the screen closes.
 */
#include "game/screens/home/StickModelLevelUI.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/GameFrameEntry.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/StickModelLevelUICtrl.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "ui/core/UIModule.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

namespace {
constexpr int kClickSound = 1101;
constexpr int kHomePage = 2;  // PageType.HomePage
}  // namespace

StickModelLevelUI::StickModelLevelUI() {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

engine::RectTransform* StickModelLevelUI::RectOf(const std::string& outlet) const {
  auto it = objectList_.find(outlet);
  if (it == objectList_.end() || !it->second) return nullptr;
  return dynamic_cast<engine::RectTransform*>(&it->second->transform());
}

engine::RectTransform* StickModelLevelUI::listRect() const { return RectOf("objMiddle"); }

void StickModelLevelUI::Awake() {
  SliceBorderedImages(gameObject());
  // Re-arms the start button, which OnStart locks after one press.
  leaving_ = false;
  GameSettleUICtrl::Instance().initCoinNum = 0;
  Bind("btnBack", &StickModelLevelUI::OnBack);
  Bind("btnStart", &StickModelLevelUI::OnStart);
  Bind("btnGoto", &StickModelLevelUI::OnGoto);
  if (StickLineServices()->IsInGuiding()) StartGuide();
  StickModelLevelUICtrl::Instance().isAutoPop = GetArg<bool>(0);
}

void StickModelLevelUI::Bind(const std::string& outlet, void (StickModelLevelUI::*act)()) {
  auto* b = Get<engine::Button>(outlet);
  if (!b) return;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  GameFramework::UIExtension::AddClick(b, [weak, act] {
    // The handler holds the screen weakly and also checks for disposal, because a disposed screen
    // may still be kept alive by another owner.
    if (auto self = std::static_pointer_cast<StickModelLevelUI>(weak.lock()); self && !self->IsDisposed())
      ((*self).*act)();
  });
}

void StickModelLevelUI::Refresh() {
  auto& ctrl = StickModelLevelUICtrl::Instance();
  // downSpace is the upper edge of the lower bar and has to be set first, since the list height is
  // worked out from it. With the bar at y 0, 260 high, and a screen height of 1920, FitList
  // receives 1920 + 300 - 260 = 1960.
  if (auto* down = RectOf("objDown")) ctrl.downSpace = down->anchoredPosition().y + down->rect().height;
  if (auto* list = listRect(); list && rectTransform())
    StickModelLevelUICtrl::FitList(list, rectTransform()->rect().height + 300 - ctrl.downSpace);
  for (const char* name : {"objDown", "objMiddle", "objTop"})
    if (auto* canvas = Get<engine::Canvas>(name)) canvas->SetSortingLayerName("UIWindow");
}

void PlaceBgEffect(engine::RawImage* bg, engine::RectTransform* eff) {
  auto* rect = bg ? dynamic_cast<engine::RectTransform*>(&bg->transform()) : nullptr;
  // A texture height of 0 would divide by zero, so the effect then keeps its place.
  if (!rect || !eff || !bg->texture() || bg->texture()->height() <= 0) return;
  // Scales a height of 300 texture pixels to the drawn background: a 1600 pixel texture drawn 1920
  // high puts the effect at y = 360. Its x is left alone.
  eff->SetAnchoredPosition({eff->anchoredPosition().x, rect->rect().height * 300 / static_cast<float>(bg->texture()->height())});
}

void StickModelLevelUI::OpenLater() {
  BaseUI::OpenLater();
  StickModelLevelUICtrl::Instance().InstanceLevelItems(listRect(), nullptr);
  PlaceBgEffect(Get<engine::RawImage>("imgBg"), RectOf("objBgEff"));
}

void StickModelLevelUI::OnBack() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  // The home screen is opened only when it is not already there, which avoids a second one.
  if (!ui || !ui->GetUI("HomeMenuUI"))
    HomeServices()->OpenHomeScreen(HomeServices()->GetHomeUINamespace(), "HomeMenuUI", {false, kHomePage});
  CloseSelf();
}

void StickModelLevelUI::OnStart() {
  // A second press before the screen has gone would enter the level twice.
  if (leaving_) return;
  // Set before the level is entered, so a press that arrives during the work below is already
  // refused.
  leaving_ = true;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  StickLineServices()->EnterModel();
  CloseSelf();
}

void StickModelLevelUI::OnGoto() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  StickModelLevelUICtrl::Instance().GotoCurLevel();
  // Hidden at once; RefreshBtnGotoShow can bring it back.
  if (auto* go = Get("btnGoto")) go->SetActive(false);
}

void StickModelLevelUI::RefreshBtnGotoShow(bool show, bool interactable) {
  auto* go = Get("btnGoto");
  if (!go) return;
  go->SetActive(show);
  // The interactable flag is applied only when the button is shown; hiding leaves the old value in
  // place.
  if (show)
    if (auto* b = go->GetComponent<engine::Button>()) b->SetInteractable(interactable);
}

void StickModelLevelUI::SetObjGuiTipLay() {
  // As the last sibling, the hand is drawn over the other children of its parent.
  if (auto* hand = RectOf("objStickTipGuide")) hand->SetAsLastSibling();
}

void StickModelLevelUI::StartGuide() {
  auto* start = RectOf("btnStart");
  if (!start) return;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto& guide = ForceGuideCtrl::I();
  // The earlier click area is cleared before the new guide view is shown around the start button.
  guide.SetClickAreaRect(nullptr);
  guide.ShowGuiRectView(
      start,
      [weak] {
        // If the screen has gone by the time of the press, the guide view is still closed, so it
        // does not stay over whatever comes next.
        if (auto self = std::static_pointer_cast<StickModelLevelUI>(weak.lock()))
          self->EndStickModelGuideAnim();
        else
          ForceGuideCtrl::I().CloseForceGuideUI();
      },
      RectMask{start->rect().width, start->rect().height, 0.0f});
  StartStickModelGuideAnim();
}

void StickModelLevelUI::StartStickModelGuideAnim() {
  auto* hand = RectOf("objStickTipGuide");
  if (!hand) return;
  // A hand already moving is stopped first, so two tweens never write to the same y.
  handTween_.Kill();
  hand->SetAnchoredPosition({0, 165});
  hand->gameObject().SetActive(true);
  engine::Ref<engine::RectTransform> r = hand;
  // The hand bobs between y 165 and 135, 0.6 seconds each way. The -1 makes it endless, so it
  // stops only through Kill. x is read anew at each step and kept.
  handTween_ = engine::Tweens::To<float>([r] { return r ? r->anchoredPosition().y : 0.0f; },
                                         [r](const float& y) {
                                           if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                                         },
                                         135.0f, 0.6f)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Yoyo);
}

void StickModelLevelUI::EndStickModelGuideAnim() {
  ForceGuideCtrl::I().CloseForceGuideUI();
  handTween_.Kill();
  if (auto* hand = RectOf("objStickTipGuide")) {
    // Only y returns to 0 and the hand is hidden; the next start puts it back at 165.
    hand->SetAnchoredPosition({hand->anchoredPosition().x, 0});
    hand->gameObject().SetActive(false);
  }
}

void StickModelLevelUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Covers a screen closed in the middle of the guide, where EndStickModelGuideAnim has not run.
  handTween_.Kill();
  StickModelLevelUICtrl::Instance().CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu
