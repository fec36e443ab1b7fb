/*
 * Shows one granted reward and hands over to the next when it goes away. Open packs four values,
 * Awake reads them back, and LookOf turns three of them into a Look that Awake applies to the
 * nodes. Skins of type 0 and 1 get their icon later, through LoadSkinTaskIcon. Closing may send a
 * message to refresh the achievement points, and Dispose asks the reward system for the next
 * pop-up.
 */
#include "game/meta/rewards/GetTaskRewardUI.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/SkinKinds.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

GetTaskRewardUI::GetTaskRewardUI() { UINode = GameFramework::EUINode::UIStory; }

void GetTaskRewardUI::Register() { GameFramework::UIScreenRegistry::Register<GetTaskRewardUI>(); }

bool GetTaskRewardUI::Open(int itemType, int param01, int param02, bool isNeedFlyAnim) {
  auto* m = UtilityHelper::UIModule();
  if (!m) return false;
  // The order and the types must match the GetArg calls in Awake: three ints, then a bool.
  m->Show<GetTaskRewardUI>({std::any(itemType), std::any(param01), std::any(param02), std::any(isNeedFlyAnim)});
  return true;
}

// For a skin, param01 is the skin type and param02 the resource index. For coins and boosters
// param01 is the amount, and param02 has no effect on the look.
GetTaskRewardUI::Look GetTaskRewardUI::LookOf(int itemType, int param01, int param02) {
  Look l;
  const auto* process = ProcessControl::I();
  switch (static_cast<ItemType>(itemType)) {
    case ItemType::Coin: l.coin = true; return l;
    case ItemType::Revoca:
    case ItemType::AddTap:
    case ItemType::TipItem:
    case ItemType::AddCup:
    case ItemType::RearrItem: {
      l.prop = l.icon = true;
      l.size = 180;
      l.atlas = process->mainFunUI_AtlasN();
      const auto t = static_cast<ItemType>(itemType);
      l.sprite = t == ItemType::Revoca   ? "qyx_yx_ch"
                 : t == ItemType::AddTap ? "qyx_yx_slt"
                 : t == ItemType::TipItem ? "qyx_yx_ts"
                 : t == ItemType::AddCup ? process->addItemIconName(false)
                                         : process->RearrIconName();
      return l;
    }
    case ItemType::Skin:
      l.skin = true;
      // Replaces the default of -6, which the boosters keep.
      l.x = 0;
      switch (param01) {
        // Types 0 and 1 leave icon false, so the image stays hidden until its sprite has loaded.
        case 0:
          l.size = 313;
          l.taskIcon = true;
          break;
        case 1:
          l.size = 344;
          l.taskIcon = true;
          break;
        case 2:
          l.size = 313;
          l.icon = true;
          // Resource index 5 gives "head_5"; type 3 builds "head_frame_5" the same way.
          l.sprite = "head_" + std::to_string(param02);
          l.atlas = "CountryFlag";
          break;
        case 3:
          l.size = 313;
          l.icon = true;
          // A head frame is shown without the skin background picture.
          l.skinBg = false;
          l.sprite = "head_frame_" + std::to_string(param02);
          l.atlas = "CountryFlag";
          break;
        // An unknown skin type still counts as a skin with its background, but has no icon and a
        // size of 0.
        default: break;
      }
      return l;
    // An unknown item type leaves the coin, booster and skin parts all switched off.
    default: return l;
  }
}

void GetTaskRewardUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  itemType = GetArg<int>(0);
  count = GetArg<int>(1);
  skinResIndex = GetArg<int>(2);
  isNeedFlyAnim = GetArg<bool>(3);
  const Look look = LookOf(itemType, count, skinResIndex);
  if (look.skin) {
    // For a skin the second argument is its type, not an amount. This must be set before
    // LoadSkinTaskIcon runs below, which picks the control by it.
    skinType = count;
    GameFramework::CLog::Log("skinType" + std::to_string(skinType) + ",skinResID" + std::to_string(skinResIndex));
  }
  for (const char* name : {"CoinImg", "RewardCoinImg", "TextCoinNum"})
    if (auto* go = Get(name)) go->SetActive(look.coin);
  if (auto* bg = Get<engine::Image>("BGIconImg")) {
    // Switches off only the image component; the object itself stays active.
    bg->SetEnabled(look.skin && look.skinBg);
    if (auto* c = bg->gameObject().GetComponent<engine::Canvas>()) c->SetSortingLayerName("UIStory");
  }
  if (auto* go = Get("BGItemImg")) {
    go->SetActive(look.prop);
    if (look.prop)
      UIExtension::SetSprite(go->GetComponent<engine::Image>(), "anniu_4", ProcessControl::I()->mainFunUI_AtlasN());
  }
  if (auto* t = Get<engine::Text>("TextCoinNum")) t->SetText("+" + std::to_string(count));
  if (auto* t = Get<engine::Text>("TextItemNum")) {
    t->gameObject().SetActive(look.prop);
    // The number is written for every kind, but its object is active for boosters only, so a
    // skin's type number never shows here.
    t->SetText("X" + std::to_string(count));
  }
  if (auto* icon = Get<engine::Image>("RewardIconImg")) {
    icon->gameObject().SetActive(look.icon);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&icon->transform())) {
      rt->SetAnchoredPosition({look.x, 0});
      // A size of 0, as for coins, keeps the size the layout gave.
      if (look.size > 0) rt->SetSizeDelta({look.size, look.size});
    }
    if (look.icon) UIExtension::SetSprite(icon, look.sprite, look.atlas);
    // Comes after the icon was hidden above, so that a sprite delivered at once can still show it.
    if (look.taskIcon) LoadSkinTaskIcon(icon);
  }
}

// The skin control loads the task icon; a missing picture leaves the icon hidden.
void GetTaskRewardUI::LoadSkinTaskIcon(engine::Image* icon) {
  if (!NewSkinUIControl::HasInstance()) return;
  auto* skins = NewSkinUIControl::I();
  engine::Ref<engine::Image> ref(icon);
  auto shown = [ref](engine::Sprite* sprite) {
    auto* img = ref.Get();
    // The image is looked up again when the sprite arrives; if either is missing, nothing changes.
    if (!img || !sprite) return;
    img->SetSprite(sprite);
    img->gameObject().SetActive(true);
  };
  if (skinType == 0 && skins->cupSkinControl) skins->cupSkinControl->LoadTaskIconSprite(skinResIndex, shown);
  if (skinType == 1 && skins->bgSkinControl) skins->bgSkinControl->LoadTaskIconSprite(skinResIndex, shown);
}

void GetTaskRewardUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("GetButton"), [weak] {
    auto s = weak.lock();
    // Taps are ignored, without a sound, until the screen has finished loading.
    if (!s || !s->IsLoadOver()) return;
    PlayClick();
    s->CloseSelf();
  });
}

void GetTaskRewardUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Sent as the pop-up starts to close, and only when the opener asked for the fly animation.
  if (isNeedFlyAnim) GameFramework::MsgDispatcher::SendMessage("RefreshAchiPointShow", {std::any(true)});
}

void GetTaskRewardUI::Dispose() {
  BaseUI::Dispose();
  // Runs after the base has disposed this screen, so the next pending reward opens only once this
  // one is done.
  RewardSystem<ComRewardData>::ShowRewardPopStatic();
}

}  // namespace Tolvane::UI::MainMenu
