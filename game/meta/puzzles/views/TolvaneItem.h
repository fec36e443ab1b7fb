#pragma once
// One chapter page of the collection screen: holds the finished picture,
// shown once every piece is uncovered.

#include <memory>

#include "engine/assets/Material.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "ui/core/BaseItem.h"

namespace Tolvane {

class TolvaneItem : public GameFramework::BaseItem {
 public:
  ~TolvaneItem() override;
  void SetData(std::shared_ptr<ChapterData_S> chapter);
  void SetimgSpuzzleShow(bool on);
  void SetActive(bool on);
  void Recycle();
  int ShowIndex = 0;

 private:
  std::weak_ptr<ChapterData_S> chapter_;
  int texKey_ = 0;
  std::unique_ptr<engine::Material> pictureMat_;
};

}  // namespace Tolvane
