/*
 * Shows a diamond reward and, on Continue, plays one flight of icons to the diamond counter before
 * closing. Awake reads the amount and prepares the flight, whose end callback closes the pop-up;
 * OpenLater binds the button that starts it. CloseBefore stops the flight and lets the level go
 * on.
 */
#include "game/screens/home/DiamomdRewardGetUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/LevelControl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace Tolvane::UI::MainMenu {

DiamomdRewardGetUI::DiamomdRewardGetUI() {
  UINode = GameFramework::EUINode::UIAlert;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

// Defined here, where FlyCoinAnima is a complete type, as its unique_ptr needs one to delete it.
DiamomdRewardGetUI::~DiamomdRewardGetUI() = default;

void DiamomdRewardGetUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // Opened without an argument, the pop-up shows X0 and hides the flying icons.
  rewardNum = _args.empty() ? 0 : GetArg<int>(0);
  for (const char* name : {"imgDiamondBg", "objFlyCoins"})
    if (auto* go = Get(name)) {
      auto* canvas = go->GetComponent<engine::Canvas>();
      // A canvas with its own sorting lets these two parts draw on the UIStory layer, whatever
      // layer the rest of the pop-up uses. One that already exists is reused.
      if (!canvas) canvas = go->AddComponent<engine::Canvas>();
      canvas->SetOverrideSorting(true);
      canvas->SetSortingLayerName("UIStory");
    }
  if (auto* root = Get("objFlyCoins")) {
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    flyAnim_ = std::make_unique<GameFramework::FlyCoinAnima>(root, MainFunUICtrl::Instance().diamondFlyPos(), nullptr,
                                                             [weak] {
                                                               if (auto self = weak.lock()) self->CloseSelf();
                                                             });
  }
}

void DiamomdRewardGetUI::OpenLater() {
  if (auto* go = Get("btnContinue")) {
    const float banner = LevelControl::I()->bannerH;
    // Lifts the button clear of the banner: with a banner height of 120, a y of 50 becomes 120,
    // while 200 stays.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform()); rt && rt->anchoredPosition().y < banner)
      rt->SetAnchoredPosition({0, banner});
  }
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  GameFramework::UIExtension::AddClick(Get<engine::Button>("btnContinue"), [weak] {
    if (auto self = std::static_pointer_cast<DiamomdRewardGetUI>(weak.lock())) self->OnContinueClick();
  });
}

void DiamomdRewardGetUI::Refresh() {
  if (auto* t = Get<engine::Text>("texDiamondNum")) t->SetText("X" + std::to_string(rewardNum));
}

void DiamomdRewardGetUI::OnContinueClick() {
  if (flying_) return;  // one flight per pop-up
  flying_ = true;
  PlayClick();
  FlyIcons(rewardNum);
}

// Hides the surplus icons by alpha, so they stay active: with 8 icons and n = 3, the first three
// are opaque and five are transparent. An n above the icon count shows them all, and the root's
// own graphic is not counted.
void ShowFirstFlyIcons(engine::GameObject* root, int n) {
  if (!root) return;
  int i = 0;
  for (auto* g : root->GetComponentsInChildren<engine::Graphic>(true)) {
    if (&g->gameObject() == root) continue;
    engine::Color c = g->color();
    c.a = i++ < n ? 1.0f : 0.0f;
    g->SetColor(c);
  }
}

void DiamomdRewardGetUI::FlyIcons(int n) {
  ShowFirstFlyIcons(Get("objFlyCoins"), n);
  // Without objFlyCoins there is no flight and so no end callback, so the pop-up has to close
  // itself here.
  if (!flyAnim_) {
    CloseSelf();
    return;
  }
  flyAnim_->StartFlyCoin();
}

void DiamomdRewardGetUI::CloseBefore() {
  if (flyAnim_) flyAnim_->KillAnimaSqe();
  AdServices()->ReportLevelContinue(true);
  // The flight may have changed nothing on the board, but play resumes: the
  // board is checked for a way on, unless the level is already done.
  MainFunUICtrl::Instance().CheckCurLevelIsHaveWay();
}

}  // namespace Tolvane::UI::MainMenu
