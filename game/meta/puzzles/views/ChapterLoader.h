#pragma once
// Builds one chapter page of the online chapter activity: its pieces, placed
// one per two frame ends in column order, or the finished picture. The
// collection's loader (ChapterLoader_S) shares the building and the release.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/puzzles/online/ChapterData.h"
#include "game/meta/puzzles/views/SPBlockItem.h"

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tolvane {

class ChapterLoader {
 public:
  static constexpr const char* kBlockPath = "ui/MainMenu/items/SPBlockItem";
  // The pieces form, laid straight over the picture area; the screen starts the pieces.
  ChapterLoader(const BlockTexture& blockTexture, engine::Transform* area, std::shared_ptr<ChapterData> chapter);
  // The finished-picture form.
  ChapterLoader(engine::Transform* area, std::shared_ptr<ChapterData> chapter);
  virtual ~ChapterLoader();
  ChapterLoader(const ChapterLoader&) = delete;
  ChapterLoader& operator=(const ChapterLoader&) = delete;

  void LoadBlockItems(std::function<void()> afterLoadOver, TolvaneItem* item);
  virtual void OnBlockSpawned(engine::GameObject* go);
  virtual void ClickBlockImg(int levelIndex);
  virtual void Show(bool show);
  void RecycleItems();

  int Index = 0;
  int sizeValue = 0;
  std::vector<std::unique_ptr<SPBlockItem>> sPBlockItems;
  std::span<const int> curUseblockType;
  const BlockTexture* blockTexture = nullptr;
  std::shared_ptr<ChapterData> chapterData;
  TolvaneItem* tolvaneItem = nullptr;
  bool isHaveStartLoadSpblockItems = false;
  std::function<void()> AfterLoadOver;
  engine::Ref<engine::RectTransform> parentTrans;
  engine::Ref<engine::RawImage> spuzzleImg;

 protected:
  ChapterLoader() = default;
  // The page's container node, 756 x 756 at the page's origin.
  engine::RectTransform* MakeContainer(engine::Transform* parent, const std::string& name);
  // The finished picture filling the container.
  engine::RawImage* MakePicture();
  void SetSide(int levelNum);
  // Binds a pooled piece object under the container as the new first piece;
  // null (the object back in the pool) when the loader was released.
  SPBlockItem* AdoptBlock(engine::GameObject* go);
  // Drops the loader's own picture request.
  virtual void ReleasePicture();
  // Runs `fn` unless the loader was released or rebuilt since.
  std::function<void(int)> Guarded(void (ChapterLoader::*fn)(int));
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int texKey_ = 0;

 private:
  engine::Routine Spawn();
  engine::RoutineHandle loadRoutine_;
};

}  // namespace Tolvane
