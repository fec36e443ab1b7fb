#pragma once
// Builds one chapter page of the collection: either its pieces, placed one
// per two frame ends in column order, or the finished picture.

#include <functional>
#include <memory>

#include "engine/assets/Material.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "game/meta/puzzles/views/ChapterLoader.h"

namespace Tolvane {

class ChapterLoader_S : public ChapterLoader {
 public:
  // The pieces form, for a chapter still to finish.
  ChapterLoader_S(const BlockTexture& blockTexture, engine::Transform* page, std::shared_ptr<ChapterData_S> chapter,
                  TolvaneItem* item);
  // The finished-picture form.
  ChapterLoader_S(engine::Transform* page, std::shared_ptr<ChapterData_S> chapter);
  ~ChapterLoader_S() override;

  void OnBlockSpawned(engine::GameObject* go) override;
  void ClickBlockImg(int levelIndex) override;
  void Show(bool show) override;

  std::shared_ptr<ChapterData_S> chapterData;
  // Set by a page outside the collection (the diamond puzzle): the selected
  // piece goes here and the collection's current chapter is left alone.
  std::function<void(int piece)> onSelect;

 protected:
  void ReleasePicture() override;

 private:
  // The world-travel puzzle's pages (those with onSelect) show no selection on a locked chapter.
  int Selectable(int index) const { return onSelect && chapterData && !chapterData->isUnlock ? -1 : index; }
  int selected_ = -1;
  std::unique_ptr<engine::Material> pictureMat_;
};

}  // namespace Tolvane
