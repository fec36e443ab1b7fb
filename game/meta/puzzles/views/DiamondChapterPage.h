#pragma once
// The diamond puzzle window's picture: the current chapter drawn with the
// collection's shaped pieces (covered ones in the plain colour), or its whole
// picture once every piece is uncovered. The pieces see a copy of the
// chapter, brought up to date on each refresh, so they never point into the
// control's list.

#include <memory>

#include "engine/core/Ref.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "game/meta/puzzles/views/ChapterLoader_S.h"
#include "game/meta/puzzles/views/TolvaneItem.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class DiamondChapterPage {
 public:
  ~DiamondChapterPage();
  // Builds the current chapter's page in area (scaled to fit), or brings the
  // page on show up to date and selects the piece to uncover next.
  void Show(engine::RectTransform* area);
  void Close();

  int shownIndex = 0;  // chapter on show, 0 for none
  std::shared_ptr<ChapterData_S> chapter;
  std::unique_ptr<TolvaneItem> page;
  std::unique_ptr<ChapterLoader_S> loader;

 private:
  void OnPageSpawned(engine::GameObject* go);
  void Update(const ChapterData_S& now);
  engine::Ref<engine::RectTransform> area_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
  bool quitHooked_ = false;
};

}  // namespace Tolvane
