/*
 * Shows one food cell from two lists held by NewSkinUIControl: the unlocked foods and those
 * already looked at. A tap on an unlocked cell adds it to the second list, opens a screen for it
 * and tells the control which food is selected. Recycle is final: the pooled object goes back and
 * this item ignores later taps.
 */
#include "game/meta/skins/FoodItem.h"

#include <algorithm>
#include <any>

#include "engine/ui/Image.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/level/LevelPopIn.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::UIExtension;

namespace {
bool Has(const std::vector<int>* list, int v) { return list && std::find(list->begin(), list->end(), v) != list->end(); }
// The lock and new marks are hidden by alpha 0; their objects stay active.
void Alpha(engine::Image* img, float a) {
  if (!img) return;
  auto c = img->color();
  c.a = a;
  img->SetColor(c);
}
NewSkinUIControl* Holder() { return NewSkinUIControl::HasInstance() ? NewSkinUIControl::I() : nullptr; }
}  // namespace

FoodItem::FoodItem(engine::GameObject* go) {
  InstantiateNoNewItem(go);
  UIExtension::AddClick(go, [this] {
    if (!recycled_) OnTap();
  });
}

void FoodItem::SetData(int index) {
  if (auto* sel = Get("imgSelect")) sel->SetActive(false);
  Alpha(Get<engine::Image>("imgNew"), 0);
  foodIndex = index;
  UIExtension::SetSprite(Get<engine::Image>("imgIcon"), "pickItem" + ExtesionMethod::IntToString(index, true), "PickItem");
  RefreshStateShow();
}

void FoodItem::RefreshStateShow() {
  auto* h = Holder();
  // A missing control or list counts as locked, and a locked food is not marked new.
  isLock = !h || !Has(h->UnlockFoods(), foodIndex);
  isNew = !isLock && !Has(h->AlreadyShowFoods(), foodIndex);
  Alpha(Get<engine::Image>("imgLock"), isLock ? 1.0f : 0.0f);
  Alpha(Get<engine::Image>("imgNew"), isNew ? 1.0f : 0.0f);
}

void FoodItem::OnTap() {
  if (isLock) return;
  auto* h = Holder();
  if (!h) return;
  PlayClick();
  h->curSelectFoodIndex = foodIndex;
  // Read before the list changes, since the opened screen is told whether this was the first look.
  // RefreshStateShow below then finds the food in the list and clears the mark.
  const bool wasNew = isNew;
  if (auto* shown = h->AlreadyShowFoods(); shown && wasNew && !Has(shown, foodIndex)) shown->push_back(foodIndex);
  if (auto* ui = UtilityHelper::UIModule())
    ui->Open("Tolvane.UI.MainMenu", "GetFoodShowUI", {std::any(foodIndex), std::any(wasNew)});
  RefreshStateShow();
  h->RrfreshFoodRedPointShow();
  h->SelectFoodIndex(foodIndex);
}

void FoodItem::RefreshSelect(int index) {
  if (auto* sel = Get("imgSelect")) sel->SetActive(index == foodIndex && !isLock);
}

void FoodItem::Recycle() {
  if (recycled_) return;
  recycled_ = true;
  if (auto* go = gameObject()) {
    UIExtension::AddClick(go, [] {});
    UnSpawnHomeListItem(go);
  }
}

}  // namespace Tolvane
