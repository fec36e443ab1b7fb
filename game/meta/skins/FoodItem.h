#pragma once
// The cell of one food of the food collection: its picture, a lock while it
// is not collected, a new mark until it was looked at, the selection mark.

#include "ui/core/BaseItem.h"

namespace Tolvane {

class FoodItem final : public GameFramework::BaseItem {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/FoodItem";
  static constexpr int kFoodCount = 15;

  explicit FoodItem(engine::GameObject* go);
  void SetData(int index);
  void RefreshStateShow();
  void RefreshSelect(int index);
  void Recycle();
  void OnTap();

  int foodIndex = 0;
  bool isLock = true, isNew = false;

 private:
  bool recycled_ = false;
};

}  // namespace Tolvane
