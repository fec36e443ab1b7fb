#pragma once
// The booster row under the board of the in-level screen: which boosters get
// a button and where (the item table's sort list), the buttons spawned from
// the hub's object pool one per frame, and the boosters' state at a level's
// start.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class PropControlBase;

namespace UI::MainMenu {
class MainFunPropItem;
}

class MainFunPropRow {
 public:
  ~MainFunPropRow();
  // The row's buttons for the level that just loaded; loaded runs once every
  // button is placed (at once when none has to be spawned).
  void Load(bool firstLoad, engine::RectTransform* strip, std::function<void(engine::GameObject*)> place,
            std::function<void()> loaded);
  // One spawned button was placed (or given back).
  void CheckPropItemIsLoadOver();
  // Booster and undo state at a level's start.
  static void InitMainFunProItem();
  // The buttons go back to the pool (the screen closes).
  void RecycleAll();

  // The boosters that get a button, in row order.
  static std::vector<PropControlBase*> RowBoosters();
  const std::vector<std::shared_ptr<UI::MainMenu::MainFunPropItem>>& items() const { return items_; }
  int tempActionNum = 0;
  // Shows the row's buttons in row order, centred in the strip (again when a mode changes the row).
  void LayOut();

 private:
  engine::Routine LoadPropItemsRoutine(std::vector<PropControlBase*> toSpawn);
  void OnSpawned(PropControlBase* booster, engine::GameObject* go);

  engine::Ref<engine::RectTransform> strip_;
  std::function<void(engine::GameObject*)> place_;
  std::function<void()> onPropItemsLoaded_;
  std::vector<std::shared_ptr<UI::MainMenu::MainFunPropItem>> items_;
  engine::RoutineHandle loadRoutine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
