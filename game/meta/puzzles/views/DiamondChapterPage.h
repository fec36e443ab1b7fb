#pragma once
// The diamond puzzle window's pictures: one page per chapter side by side on
// a strip that snaps page by page when swiped, each chapter drawn with the
// collection's shaped pieces (covered ones in the plain colour) or as its
// whole picture once every piece is uncovered, and the row of chapter flags
// under the title. Only the current page and its neighbours are active and
// only the current page's pieces are loaded. The pages see copies of the
// chapters, brought up to date on each refresh, so they never point into the
// control's list.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"
#include "game/meta/puzzles/views/ChapterLoader_S.h"
#include "game/meta/puzzles/views/DiamondSpSelectItem.h"
#include "game/meta/puzzles/views/TolvaneItem.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace GameFramework {
class UScrollRectHor;
}

namespace Tolvane {

class DiamondChapterPage {
 public:
  struct Page {
    std::shared_ptr<ChapterData_S> chapter;
    std::unique_ptr<TolvaneItem> item;
    std::unique_ptr<ChapterLoader_S> loader;
  };

  ~DiamondChapterPage();
  // Builds the pages in area (the strip; its parent is the swiped view) and
  // the flags in row, or brings the current page up to date and slides to it.
  // onPageChanged runs after a swipe or a flag made another chapter current.
  void Show(engine::RectTransform* area, engine::RectTransform* row = nullptr,
            std::function<void()> onPageChanged = {});
  void Close();

  // The current chapter's page once it has been built, else null.
  Page* Current();
  GameFramework::UScrollRectHor* Pager();
  // Relays out and redraws the flags and keeps the current one in view.
  void RefreshSelectTab();

  int shownIndex = 0;  // chapter on show, 0 for none
  std::vector<Page> pages;
  std::vector<std::unique_ptr<DiamondSpSelectItem>> flags;

 private:
  void Build(engine::RectTransform* area, engine::RectTransform* row);
  void OnPageSpawned(engine::GameObject* go);
  void OnFlagSpawned(engine::GameObject* go);
  void Select(int k, bool slide);
  void Update(Page& p, const ChapterData_S& now);
  void Changed();
  engine::Ref<engine::RectTransform> area_, row_;
  std::function<void()> onPageChanged_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
  size_t built_ = 0;  // chapters the pages were built for
  bool quitHooked_ = false;
};

}  // namespace Tolvane
