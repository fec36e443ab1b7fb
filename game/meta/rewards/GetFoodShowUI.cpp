/*
 * Shows one collected food picture as a pop-up. The picture index and the new flag arrive as open
 * arguments in Awake, Refresh turns the index into a name, a collection date and a picture, and
 * OpenLater wires the two ways to close. Date and picture both come through the skin control, so
 * without its instance only the name is filled in. The callbacks hold the screen weakly, so one
 * that runs after the screen is gone does nothing.
 */
#include "game/meta/rewards/GetFoodShowUI.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

GetFoodShowUI::GetFoodShowUI() {
  UINode = GameFramework::EUINode::UIStory;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void GetFoodShowUI::Register() { GameFramework::UIScreenRegistry::Register<GetFoodShowUI>(); }

std::string GetFoodShowUI::NameText(int index) {
  return LangSource::Get("PickItemName") + ExtesionMethod::IntToString(index, true);
}

std::string GetFoodShowUI::PicturePath(int index) { return "Food/" + ExtesionMethod::IntToString(index, true) + ".png"; }

// Month 3 and day 7 become "03" and "07", while the year is written without padding.
std::string GetFoodShowUI::DateText(int year, int month, int day) {
  const std::string date = std::to_string(year) + "." + ExtesionMethod::IntToString(month, true) + "." +
                           ExtesionMethod::IntToString(day, true);
  return GameFramework::FormatMessage(LangSource::Get("ModelUnlock_title"), date) + " ";
}

void GetFoodShowUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  foodIndex = GetArg<int>(0);
  isNew = GetArg<bool>(1);
  if (auto* mark = Get("imgNew")) mark->SetActive(isNew);
}

void GetFoodShowUI::Refresh() {
  if (auto* t = Get<engine::Text>("texName")) t->SetText(NameText(foodIndex));
  if (NewSkinUIControl::HasInstance()) {
    const auto& got = NewSkinUIControl::I()->recordFoodGet;
    // A food without an entry in the record leaves the date text as it was.
    if (auto it = got.find(foodIndex); it != got.end())
      if (auto* t = Get<engine::Text>("texGetData"))
        t->SetText(DateText(std::get<0>(it->second), std::get<1>(it->second), std::get<2>(it->second)));
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    NewSkinUIControl::I()->pictures.SetSprite(PicturePath(foodIndex), [weak](engine::Sprite* sprite) {
      auto self = weak.lock();
      auto* icon = self ? self->Get<engine::Image>("imgIcon") : nullptr;
      // A missing sprite keeps the current picture and size.
      if (!icon || !sprite) return;
      icon->SetSprite(sprite);
      // Has to follow SetSprite, since the native size is taken from the sprite just assigned.
      icon->SetNativeSize();
    });
  }
}

void GetFoodShowUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnBack"), [weak] {
    PlayClick();
    if (auto self = weak.lock()) self->CloseSelf();
  });
  // A tap on the mask closes the screen as well, but without the click sound.
  UIExtension::AddClick(Get<engine::Button>("MaskImg"), [weak] {
    if (auto self = weak.lock()) self->CloseSelf();
  });
}

}  // namespace Tolvane::UI::MainMenu
