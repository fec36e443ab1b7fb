/*
 * Fills one reward cell with an icon, an optional item background and a number, and sizes it to
 * fit. ShowReward chooses all of this by item type and returns the cell's width, which a caller
 * can use to place cells. Skins go through SetSkinIcon, which sets a sprite by name or leaves it
 * to LoadKindIcon to fetch one from a skin control. The child parts are found by name on first
 * need, so ShowReward does not depend on Awake having run.
 */
#include "game/meta/rewards/RewardShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/SkinKinds.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::UIExtension;

namespace {
engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(&c->transform()) : nullptr;
}
template <class T>
T* Part(engine::Transform& root, const char* name) {
  // Gives null when the child or its component is missing; the callers test the stored references
  // before use.
  engine::Transform* t = root.Find(name);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void RewardShower::Awake() { FindParts(); }

// Looks up only the references that are still empty, so repeated calls keep the parts already
// found.
void RewardShower::FindParts() {
  if (!imgIcon) imgIcon = engine::Ref<engine::Image>(Part<engine::Image>(transform(), "imgIcon"));
  if (!texNum) texNum = engine::Ref<engine::Text>(Part<engine::Text>(transform(), "texNum"));
  if (!imgItemBg) imgItemBg = engine::Ref<engine::Image>(Part<engine::Image>(transform(), "imgItemBg"));
}

engine::RectTransform* RewardShower::RectTrans() {
  if (!rect_) rect_ = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
  return rect_.Get();
}

// The background and effect icons come from their skin controls, when they arrive.
void RewardShower::LoadKindIcon(int skinType, int resIndex) {
  if (!NewSkinUIControl::HasInstance()) return;
  auto* skins = NewSkinUIControl::I();
  // The callback holds the image reference and not the shower, so a late sprite never touches this
  // object.
  engine::Ref<engine::Image> icon = imgIcon;
  auto set = [icon](engine::Sprite* sprite) {
    if (auto* img = icon.Get(); img && sprite) img->SetSprite(sprite);
  };
  // Only types 1 and 4 load here. Until the sprite comes, the icon keeps the one it had.
  if (skinType == 1 && skins->bgSkinControl) skins->bgSkinControl->LoadIconSprite(resIndex, set);
  if (skinType == 4 && skins->comEffectSkinControl) skins->comEffectSkinControl->LoadIconSprite(resIndex, set);
}

// The caller passes in its default size, and only type 0 changes it, to 88 by 88. An unknown
// config id leaves both icon and size alone.
void RewardShower::SetSkinIcon(int skinConfigId, float& w, float& h) {
  const NewSkinConfig* row = ConfigHelper::Instance().GetNewSkinConfig(skinConfigId);
  if (!row) return;
  switch (row->skinType) {
    case 0:
      UIExtension::SetSprite(imgIcon.Get(), "qyx_mrtz_pz", "PopUI");
      w = h = 88;
      break;
    case 2: UIExtension::SetSprite(imgIcon.Get(), SkinServices()->GetHeadSkinName(row->resIndex), "CountryFlag"); break;
    case 3:
      UIExtension::SetSprite(imgIcon.Get(), SkinServices()->GetHeadFrameSkinName(row->resIndex), "CountryFlag");
      break;
    case 1:
    case 4: LoadKindIcon(row->skinType, row->resIndex); break;
    default: break;
  }
}

float RewardShower::ShowReward(const ComRewardData& reward) {
  FindParts();
  auto* iconRect = RectOf(imgIcon.Get());
  auto* textRect = RectOf(texNum.Get());
  if (texNum) texNum->SetText(ExtesionMethod::GetMulSignCoinStr(reward.RewardNum));
  // Starts from the current sizes, so an item type the switch does not know keeps its icon and
  // text widths.
  float w = iconRect ? iconRect->sizeDelta().x : 0, h = iconRect ? iconRect->sizeDelta().y : 0;
  float textW = textRect ? textRect->sizeDelta().x : 0;
  float gap = 10;
  const auto* process = ProcessControl::I();
  auto showBg = [this](bool on) {
    if (imgItemBg) imgItemBg->gameObject().SetActive(on);
  };
  auto showNum = [this](bool on) {
    if (texNum) texNum->gameObject().SetActive(on);
  };
  switch (static_cast<ItemType>(reward.RewardType)) {
    case ItemType::Coin:
      showBg(false);
      w = h = 76;
      UIExtension::SetSprite(imgIcon.Get(), "jb_d", "PublickBK");
      // For coins the text begins right at the icon's edge, at x 76, and the cell is 76 + 90 = 166
      // wide.
      textW = 90;
      gap = 0;
      showNum(true);
      break;
    case ItemType::Revoca:
    case ItemType::AddTap:
    case ItemType::TipItem:
    case ItemType::AddCup:
    case ItemType::RearrItem: {
      showBg(true);
      w = h = 64;
      const auto t = static_cast<ItemType>(reward.RewardType);
      const std::string sprite = t == ItemType::Revoca    ? "qyx_yx_ch"
                                 : t == ItemType::AddTap  ? "qyx_yx_slt"
                                 : t == ItemType::TipItem ? "qyx_yx_ts"
                                 : t == ItemType::AddCup  ? process->addItemIconName(false)
                                                          : process->RearrIconName();
      UIExtension::SetSprite(imgIcon.Get(), sprite, process->mainFunUI_AtlasN());
      // The default gap of 10 stays for boosters: the text begins at 64 + 10 = 74, while the cell
      // width is 64 + 46 = 110, without the gap.
      textW = 46;
      showNum(true);
      break;
    }
    case ItemType::Skin:
      showBg(false);
      w = h = 78;
      // May enlarge the icon, so it has to come after the default of 78 and before the rects are
      // sized below.
      SetSkinIcon(reward.RewardId, w, h);
      // A skin shows no number, so the cell is as wide as its icon: 88 for type 0, otherwise 78.
      textW = 0;
      gap = 0;
      showNum(false);
      break;
    default: break;
  }
  if (iconRect) iconRect->SetSizeDelta({w, h});
  if (textRect) {
    textRect->SetSizeDelta({textW, textRect->sizeDelta().y});
    textRect->SetAnchoredPosition({gap + w, textRect->anchoredPosition().y});
  }
  if (auto* own = RectTrans()) own->SetSizeDelta({textW + w, own->sizeDelta().y});
  // Also brings back a cell that was hidden before.
  gameObject().SetActive(true);
  return textW + w;
}

void RegisterRewardShowerType() {
  auto& r = engine::TypeRegistry::Instance();
  // The check makes a second call harmless, since the name is then already registered.
  if (!r.Find("RewardShower")) r.Register<RewardShower, engine::Behaviour>("RewardShower");
}

}  // namespace Tolvane
