/*
 * Drives the pop-ups that play a demo board, with ItemUseGuideUICtrl holding the demo itself.
 * Awake hands the guide row to that controller, OpenLater asks it to build the demo under
 * "objGIF", and its loaded callback reaches the virtual OnGuideLoaded, where each pop-up binds its
 * own buttons. CloseBefore tears the demo down through CloseGuide. The controller is shared by the
 * pop-ups, so the data of one guide stays in it until another row replaces it.
 */
#include "game/screens/level/ItemUseGuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::BaseUI;
using GameFramework::UIExtension;

namespace {
ItemUseGuideUICtrl& Guide() { return ItemUseGuideUICtrl::Instance(); }
}  // namespace

ItemUseGuideUI::ItemUseGuideUI() { UINode = GameFramework::EUINode::UIAlert; }

void ItemUseGuideUI::InitGuide(int settingRowId, GuideAnimType type) {
  UtilityHelper::ChangeFont(gameObject());
  // A missing row keeps the previous guide data; the pop-up still opens.
  if (const auto* row = ConfigMgr::Instance().dicAnimaGuide.Find(settingRowId))
    Guide().SetGuideData(*row, type);
  else
    GameFramework::CLog::Log("引导动画配置不存在:" + std::to_string(settingRowId));
}

void ItemUseGuideUI::Awake() {
  BaseUI::Awake();
  AdServices()->HideBanner();
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  // Without settings row 0 is looked up, and InitGuide copes if the table has none.
  InitGuide(s ? s->tapGuideAnimDataID : 0, GuideAnimType::TapGuide);
  if (auto* body = Get("obj")) body->SetActive(false);
}

void ItemUseGuideUI::OpenLater() {
  BaseUI::OpenLater();
  // A tube the player had lifted is put down before the demo starts.
  LevelPopServices()->PutBackLiftedTube();
  popIn_ = LevelPopIn(Get("obj"), true, nullptr);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  Guide().LoadGuideDataCups(Get<engine::RectTransform>("objGIF"), [weak] {
    // The cast goes to the base type, yet the virtual call still lands in ComEffPreViewPopUI when
    // that is the open screen.
    if (auto s = std::static_pointer_cast<ItemUseGuideUI>(weak.lock())) s->OnGuideLoaded();
  });
}

void ItemUseGuideUI::OnGuideLoaded() {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<ItemUseGuideUI>(weak.lock()); };
  for (const char* name : {"btnCancel", "btnExit"})
    UIExtension::AddClick(Get<engine::Button>(name), [self] {
      if (auto s = self()) s->OnCloseClick();
    });
  UIExtension::AddClick(Get<engine::Button>("btnUseItem"), [self] {
    if (auto s = self()) s->OnUseClick();
  });
  // A click on the mask closes directly, without the PlayClick and log line of OnCloseClick.
  UIExtension::AddClick(Get("imgMask"), [self] {
    if (auto s = self()) s->CloseSelf();
  });
}

void ItemUseGuideUI::OnCloseClick() {
  GameFramework::CLog::Log("关闭界面");
  PlayClick();
  CloseSelf();
}

// The demo ends first, then the booster is used for real.
void ItemUseGuideUI::OnUseClick() {
  PlayClick();
  CloseSelf();
  // Closing calls TapUseOver, so a real use begun before CloseSelf would be followed by that call.
  LevelPopServices()->TapUse(1, false);
}

void ItemUseGuideUI::CloseGuide() {
  popIn_.Kill();
  Guide().ClosePropGuideUI();
}

void ItemUseGuideUI::CloseBefore() {
  BaseUI::CloseBefore();
  // The banner hidden in Awake returns only if the main level screen exists.
  if (MainFunUICtrl::Instance().mainFunUI()) AdServices()->ShowBanner();
  LevelPopServices()->TapUseOver();
  CloseGuide();
}

// The preview is held in memory only: a kill while it shows leaves the
// player's own effect saved.
void ComEffPreViewPopUI::Awake() {
  // Calls BaseUI directly, because ItemUseGuideUI::Awake would load the tap guide's row.
  BaseUI::Awake();
  AdServices()->HideBanner();
  auto& skins = SkinServices().Get();
  // The current skin must be read before PreviewComEffectSkin; read afterwards, it could be the
  // previewed one, and CloseBefore would have nothing to go back to.
  savedSkinId = skins.CurComEffectSkinId();
  previewSkinId = GetArg<int>(0);
  skins.PreviewComEffectSkin(previewSkinId);
  previewApplied = true;
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  InitGuide(s ? s->comEffPreViAnimDataID : 0, GuideAnimType::ComEffPreView);
  if (auto* body = Get("obj")) body->SetActive(false);
}

// Replaces the base binding: this pop-up has no use button and only one close button.
void ComEffPreViewPopUI::OnGuideLoaded() {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnExit"), [weak] {
    if (auto s = std::static_pointer_cast<ItemUseGuideUI>(weak.lock())) s->OnCloseClick();
  });
  UIExtension::AddClick(Get("imgMask"), [weak] {
    if (auto s = weak.lock()) s->CloseSelf();
  });
}

void ComEffPreViewPopUI::CloseBefore() {
  BaseUI::CloseBefore();
  CloseGuide();
  // The skin goes back after CloseGuide has cleared the demo, and only if Awake ran; otherwise
  // savedSkinId is still 0 and would be applied as if it were the player's choice.
  if (previewApplied) SkinServices()->PreviewComEffectSkin(savedSkinId);
}

}  // namespace Tolvane::UI::MainMenu
