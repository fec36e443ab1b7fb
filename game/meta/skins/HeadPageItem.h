#pragma once
// One page of eight avatar cells in the avatar pop-up: it spawns its cells
// one per frame and places them on the page's grid of two rows of four.

#include <memory>
#include <vector>

#include "engine/routine/RoutineHandle.h"
#include "game/meta/skins/SkinItemCtrl.h"
#include "ui/core/BaseItem.h"

namespace Tolvane {

class HeadPageItem final : public GameFramework::BaseItem {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/HeadPageItem";
  explicit HeadPageItem(engine::GameObject* go);
  ~HeadPageItem() override;

  void SetData(int page, NewSkinConst::SkinType type);
  void OnCellSpawned(engine::GameObject* go);
  void Recycle();

  int pageIndex = 0;
  NewSkinConst::SkinType kind = NewSkinConst::SkinType::headSkin;
  int firstSkin = 0;
  std::vector<std::unique_ptr<SkinItemCtrl>> cells;
  bool isRecycled = false;

 private:
  engine::RoutineHandle loading_;
  std::shared_ptr<HeadPageItem*> alive_ = std::make_shared<HeadPageItem*>(this);
};

}  // namespace Tolvane
