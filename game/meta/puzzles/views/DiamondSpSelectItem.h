#pragma once
// One flag of the diamond puzzle window's chapter row: the chapter's icon
// (once unlocked), a lock cover, and a frame around the current chapter,
// which is drawn larger. A tap makes its chapter current.

#include <functional>
#include <memory>

#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "ui/core/BaseItem.h"

namespace Tolvane {

class DiamondSpSelectItem : public GameFramework::BaseItem {
 public:
  static constexpr float selectSize = 216, normalSize = 144;

  // Binds the item to a pooled object; onClick runs on a tap.
  void Bind(engine::GameObject* go, std::function<void(int chapterIndex)> onClick);
  void SetData(const ChapterData_S& chapter);
  void RefreshSelect();
  void Recycle();

  ChapterData_S chapterData;
  bool isSelect = false;

 private:
  std::function<void(int)> onClick_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
