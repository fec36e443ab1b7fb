#pragma once
// Builds one chapter page of the collection: either its pieces, placed one
// per two frame ends in column order, or the finished picture.

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "game/meta/puzzles/views/SPBlockItem.h"

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tolvane {

class ChapterLoader_S {
 public:
  static constexpr const char* kBlockPath = "ui/MainMenu/items/SPBlockItem";
  // The pieces form, for a chapter still to finish.
  ChapterLoader_S(const BlockTexture& blockTexture, engine::Transform* page, std::shared_ptr<ChapterData_S> chapter,
                  TolvaneItem* item);
  // The finished-picture form.
  ChapterLoader_S(engine::Transform* page, std::shared_ptr<ChapterData_S> chapter);
  ~ChapterLoader_S();

  void LoadBlockItems(std::function<void()> afterLoadOver, TolvaneItem* item);
  void OnBlockSpawned(engine::GameObject* go);
  void ClickBlockImg(int levelIndex);
  void Show(bool show);
  void RecycleItems();

  int Index = 0;
  int sizeValue = 0;
  std::vector<std::unique_ptr<SPBlockItem>> sPBlockItems;
  std::span<const int> curUseblockType;
  const BlockTexture* blockTexture = nullptr;
  std::shared_ptr<ChapterData_S> chapterData;
  TolvaneItem* tolvaneItem = nullptr;
  bool isHaveStartLoadSpblockItems = false;
  std::function<void()> AfterLoadOver;
  // Set by a page outside the collection (the diamond puzzle): the selected
  // piece goes here and the collection's current chapter is left alone.
  std::function<void(int piece)> onSelect;
  engine::Ref<engine::RectTransform> parentTrans;
  engine::Ref<engine::RawImage> spuzzleImg;

 private:
  engine::Routine Spawn();
  engine::RoutineHandle loadRoutine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int texKey_ = 0;
  int selected_ = -1;
};

}  // namespace Tolvane
