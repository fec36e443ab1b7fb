#pragma once
// The endgame grid: cells made one by one from the shared pool, the selected
// level kept in the endgame mode, and the grid scrolled to the selection once
// every cell exists. Created on first use and kept for the whole run.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "ui/core/BaseItem.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane {

struct LevelConfig;

// One endgame level of the grid: its number, the tile of its state
// (completed, unlocked, locked), the coins an unlocked one pays, and the
// selection frame.
class EndgameLevelItem : public GameFramework::BaseItem {
 public:
  void SetData(int levelNumber);
  void SetSelect(int selectedNumber);
  void Recycle();
  void Dispose() override;
  int levelNumber = 0;
  bool isCom = false, isUnlock = false, isLock = false, isSelect = false;
  const LevelConfig* levelConfig = nullptr;
  std::function<void(int)> onClick;
};

namespace UI::MainMenu {
class EndgameSelectUI;
}

class EndgameSelectUICtrl {
 public:
  static EndgameSelectUICtrl& Instance();

  engine::Routine LoadHomeLevelItems(GameFramework::GridLayout_M* content);
  void RefreshItemSelectStateShow(int levelIndex);
  void CloseUIBefore();

  // The grid's vertical position that shows selection s of n cells.
  static float ScrollPosition(int s, int n, int rowNum, float itemH, float gapH, float visibleH, float gridH);

  std::vector<std::unique_ptr<EndgameLevelItem>> levelItems;
  engine::Ref<GameFramework::GridLayout_M> content;
  static inline const engine::Color selectCol{0xE9 / 255.0f, 0x79 / 255.0f, 0x08 / 255.0f, 1};
  static inline const engine::Color unlockCol{1, 1, 1, 1};
  static inline const engine::Color lockCol{0x98 / 255.0f, 0xF2 / 255.0f, 0xFB / 255.0f, 1};

 private:
  void OnLevelItemSpawned(engine::GameObject* go);
  void OnLevelItemClick(int levelIndex);
  void ScrollToSelected();
  std::shared_ptr<UI::MainMenu::EndgameSelectUI> endgameSelectUI() const;
};

}  // namespace Tolvane
